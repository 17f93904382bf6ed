// SPDX-License-Identifier: MIT
#include "density_texts.h"

#include "lens_calculation.h"
#include "number_format.h"
#include "result_texts.h"

#include <array>

namespace vistrane {
namespace {

using Row = std::array<std::string_view, kLanguageCount>;

// Columns English, French, Spanish, Italian, German, Portuguese.
constexpr std::array<Row, kDensityTextCount> kTexts = {{
    {"&Pixel Density", "&Densité de pixels", "&Densidad de píxeles", "&Densità di pixel", "&Pixeldichte",
     "&Densidade de pixels"},
    {"Pixel Density", "Densité de pixels", "Densidad de píxeles", "Densità di pixel", "Pixeldichte",
     "Densidade de pixels"},
    {"&Standard:", "&Norme :", "&Norma:", "&Norma:", "&Norm:", "&Norma:"},
    {"Camera &resolution:", "&Résolution de la caméra :", "&Resolución de la cámara:", "&Risoluzione della telecamera:",
     "&Kameraauflösung:", "&Resolução da câmara:"},
    {"Custom", "Personnalisée", "Personalizada", "Personalizzata", "Eigene", "Personalizada"},
    {"&Width:", "&Largeur :", "&Ancho:", "&Larghezza:", "&Breite:", "&Largura:"},
    {"&Height:", "&Hauteur :", "A&lto:", "Al&tezza:", "&Höhe:", "Al&tura:"},
    {"Pixel density at the target:", "Densité de pixels sur la cible :", "Densidad de píxeles en el objetivo:",
     "Densità di pixel sul bersaglio:", "Pixeldichte am Ziel:", "Densidade de pixels no alvo:"},
    {"Level met:", "Niveau atteint :", "Nivel alcanzado:", "Livello raggiunto:", "Erreichte Stufe:", "Nível atingido:"},
    {"None", "Aucun", "Ninguno", "Nessuno", "Keine", "Nenhum"},
    {"Level", "Niveau", "Nivel", "Livello", "Stufe", "Nível"},
    {"Density", "Densité", "Densidad", "Densità", "Dichte", "Densidade"},
    {"Focal length", "Focale", "Distancia focal", "Lunghezza focale", "Brennweite", "Distância focal"},
    {"Greatest distance", "Distance maximale", "Distancia máxima", "Distanza massima", "Größte Entfernung",
     "Distância máxima"},
    {"&Close", "&Fermer", "&Cerrar", "&Chiudi", "&Schließen", "&Fechar"},
    {"Levels of detail", "Niveaux de détail", "Niveles de detalle", "Livelli di dettaglio", "Detailstufen",
     "Níveis de detalhe"},
    {"met", "atteint", "alcanzado", "raggiunto", "erreicht", "atingido"},
}};

// The levels of EN 62676-4:2014/2015, lowest first, in each language but
// English.
constexpr std::array<Row, 6> kEn2014Names = {{
    {"Monitor", "Surveillance", "Monitorización", "Monitoraggio", "Überwachen", "Monitorização"},
    {"Detect", "Détection", "Detección", "Rilevamento", "Detektieren", "Deteção"},
    {"Observe", "Observation", "Observación", "Osservazione", "Beobachten", "Observação"},
    {"Recognise", "Reconnaissance", "Reconocimiento", "Riconoscimento", "Erkennen", "Reconhecimento"},
    {"Identify", "Identification", "Identificación", "Identificazione", "Identifizieren", "Identificação"},
    {"Inspect", "Inspection", "Inspección", "Ispezione", "Inspizieren", "Inspeção"},
}};

} // namespace

std::string_view densityText(Language language, DensityText which) {
    return kTexts[static_cast<size_t>(which)][static_cast<size_t>(language)];
}

std::string levelName(Language language, DensityStandard standard, int index) {
    const std::string_view english = densityLevels(standard)[static_cast<size_t>(index)].name;
    if (standard == DensityStandard::Iec2025 || language == Language::English) return std::string(english);
    std::string name(kEn2014Names[static_cast<size_t>(index)][static_cast<size_t>(language)]);
    name.append(" (").append(english).append(")");
    return name;
}

void appendDensity(std::string& out, double pixelsPerMetre, bool metric, std::string_view sep) {
    appendNumber(out, metric ? pixelsPerMetre : pixelsPerMetre / kFeetPerMetre, "##0.0", sep);
    out += metric ? " px/m" : " px/ft";
}

void appendLevelFocalLength(std::string& out, const LevelRow& row, std::string_view sep) {
    if (row.focalOutOfRange)
        out += "Out of Range";
    else
        appendFocalLength(out, row.focalLength, sep);
}

void appendGreatestDistance(std::string& out, double metres, bool metric, std::string_view sep) {
    if (metric) {
        appendNumber(out, metres, "###.0", sep);
        out += 'M';
    } else {
        appendNumber(out, metres * kFeetPerMetre, "##0", sep);
        out += "ft";
    }
}

std::string formatDensity(double pixelsPerMetre, bool metric, std::string_view sep) {
    std::string out;
    appendDensity(out, pixelsPerMetre, metric, sep);
    return out;
}

std::string formatLevelFocalLength(const LevelRow& row, std::string_view sep) {
    std::string out;
    appendLevelFocalLength(out, row, sep);
    return out;
}

std::string formatGreatestDistance(double metres, bool metric, std::string_view sep) {
    std::string out;
    appendGreatestDistance(out, metres, metric, sep);
    return out;
}

} // namespace vistrane
