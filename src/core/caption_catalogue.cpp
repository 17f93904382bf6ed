// SPDX-License-Identifier: MIT
#include "caption_catalogue.h"

#include <array>

namespace vistrane {
namespace {

constexpr std::array<std::string_view, kLanguageCount> kKeys = {
    "English", "Francais", "Espanol", "Italiano", "Deutsch", "Portuguese",
};

using Row = std::array<std::string_view, kLanguageCount>;

// Rows in writing order; columns English, French, Spanish, Italian, German,
// Portuguese.
constexpr std::array<Row, kCaptionCount> kCatalogue = {{
    {"Settings", "Réglages", "Menu", "Impostazioni", "Einstellungen", "Menu"},
    {"Presets", "Prépositions", "Presets", "Pre-impostazioni", "Voreinstellungen", "Presets"},
    {"Help", "Aide", "Ayuda", "Aiuto", "Hilfe", "Ajuda"},
    {"PrintScreen", "Impression d'écran", "Imprimir Pantalla", "Stampa Schermo", "Druckbildschirm",
     "Impressao de Monitor"},
    {"Metric", "Métrique", "Metrica", "Metrico", "Metrisch", "Metrica"},
    {"Imperial", "Impérial", "Imperial", "Imperiale", "Imperial", "Imperial"},
    {"Monitoring", "Surveillance", "Monitorizar", "Monitoraggio", "Überwachung", "Monitorizaçao"},
    {"Detection", "Détection", "Deteccion", "Rivelamento", "Detektion", "Detecçao"},
    {"Recognition", "Reconnaissance", "Reconocimiento", "Riconoscimento", "Wiedererkennung", "Reconhecimento"},
    {"Identification", "Identification", "Identificacion", "Identificazione", "Identifizierung ", "Identificaçao"},
    {"Contents", "Contenus", "Contenido", "Contenuto", "Inhalt", "Contexto"},
    {"Index", "Index", "Indice", "Indice", "Index", "Anexo"},
    {"About", "A propos", "Acerca de", "Informazioni", "über", "Sobre o que"},
    {"Target Object", "Objet cible", "Objeto Designado", "Obiettivo Oggetto", "Zielobjekt", "Objecto designado"},
    {"Man", "Homme", "Hombre", "Uomo", "Mann", "Homem"},
    {"Car", "Voiture", "Coche", "Automobile", "Auto", "Carro"},
    {"Building", "Immeuble", "Edificio", "Edificio", "Gebäude", "Edificio"},
    {"", "", "Distancia", "Lunghezza", "", ""},
    {"Lens Focal Length", "Distance focale", "Focal de Optica", "Focale Obiettivo", "Objektiv-Brennweite",
     "Distancia Focal"},
    {"Object Distance", "Distance à l'objet", "Distancia al Objeto", "Distanza Oggetto", "Objekt-Entfernung",
     "Distancia do Objecto"},
    {"Height", "Hauteur", "Altura", "Altezza", "Höhe", "Altura"},
    {"Width", "Largeur", "Anchura", "Larghezza", "Breite", "Largura"},
    {"Zoom", "Zoom", "Zoom", "Zoom", "Zoom", "Zoom"},
    {"Angle of View", "Angle de vue", "Angulo de Vision", "Angolo di visuale", "Blickwinkel", "Angulo de Visao"},
    {"Reset", "Remise à zero", "Reset", "Reset", "Grundeinstellung", "Reset"},
    {"Extended Range", "Gamme Prolongée", "Gama Extendida", "Gamma Estesa", "Ausgedehnte Strecke", "Escala Prolongada"},
}};

} // namespace

std::string_view languageKey(Language language) { return kKeys[static_cast<size_t>(language)]; }

std::optional<Language> languageFromKey(std::string_view key) {
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == key) return static_cast<Language>(i);
    return std::nullopt;
}

std::string_view caption(Language language, Caption which) {
    return kCatalogue[static_cast<size_t>(which)][static_cast<size_t>(language)];
}

} // namespace vistrane
