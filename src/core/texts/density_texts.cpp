// SPDX-License-Identifier: MIT
#include "density_texts.h"

#include "text_table.h"

namespace vistrane {
namespace {

constexpr auto kTexts = textTable<DensityText, kDensityTextCount>({
    {DensityText::MenuItem, translations("&Pixel Density", "&Densité de pixels", "&Densidad de píxeles",
                                         "&Densità di pixel", "&Pixeldichte", "&Densidade de pixels")},
    {DensityText::MenuItemTip,
     translations("Plan a real camera: sensor, lens, pixel density at the target, mounting and a design sheet",
                  "Planifier une vraie caméra : capteur, objectif, densité de pixels sur la cible, montage et fiche",
                  "Planificar una cámara real: sensor, objetivo, densidad de píxeles en el objetivo, montaje y ficha",
                  "Progettare una telecamera reale: sensore, obiettivo, densità di pixel sul bersaglio, montaggio e "
                  "scheda",
                  "Eine echte Kamera planen: Sensor, Objektiv, Pixeldichte am Ziel, Montage und Datenblatt",
                  "Planear uma câmara real: sensor, objetiva, densidade de pixels no alvo, montagem e ficha")},
    {DensityText::FirstStartHint,
     translations("New: plan a real camera (sensor, lens, pixel density, mounting) under %1 › %2.",
                  "Nouveau : planifiez une vraie caméra (capteur, objectif, densité de pixels, montage) dans %1 › %2.",
                  "Nuevo: planifique una cámara real (sensor, objetivo, densidad de píxeles, montaje) en %1 › %2.",
                  "Novità: progettate una telecamera reale (sensore, obiettivo, densità di pixel, montaggio) in %1 › "
                  "%2.",
                  "Neu: eine echte Kamera planen (Sensor, Objektiv, Pixeldichte, Montage) unter %1 › %2.",
                  "Novo: planeie uma câmara real (sensor, objetiva, densidade de pixels, montagem) em %1 › %2.")},
    {DensityText::WindowTitle, translations("Pixel Density", "Densité de pixels", "Densidad de píxeles",
                                            "Densità di pixel", "Pixeldichte", "Densidade de pixels")},
    {DensityText::CameraGroup, translations("Camera", "Caméra", "Cámara", "Telecamera", "Kamera", "Câmara")},
    {DensityText::Sensor, translations("Se&nsor:", "&Capteur :", "&Sensor:", "&Sensore:", "Sens&or:", "&Sensor:")},
    {DensityText::AsMainWindow,
     translations("As the main window", "Comme la fenêtre principale", "Como la ventana principal",
                  "Come la finestra principale", "Wie im Hauptfenster", "Como a janela principal")},
    {DensityText::CustomSize, translations("Custom size", "Taille personnalisée", "Tamaño personalizado",
                                           "Dimensioni personalizzate", "Eigene Größe", "Tamanho personalizado")},
    {DensityText::FromPixelPitch,
     translations("From the pixel pitch", "D'après le pas des pixels", "Según el paso de píxel", "Dal passo dei pixel",
                  "Aus dem Pixelabstand", "Pelo passo dos pixels")},
    {DensityText::SensorSize, translations("Si&ze:", "&Taille :", "&Tamaño:", "&Dimensioni:", "&Größe:", "Ta&manho:")},
    {DensityText::SensorWidth, translations("Sensor width", "Largeur du capteur", "Ancho del sensor",
                                            "Larghezza del sensore", "Sensorbreite", "Largura do sensor")},
    {DensityText::SensorHeight, translations("Sensor height", "Hauteur du capteur", "Alto del sensor",
                                             "Altezza del sensore", "Sensorhöhe", "Altura do sensor")},
    {DensityText::PixelPitch, translations("Pixel &pitch:", "&Pas des pixels :", "&Paso de píxel:", "&Passo dei pixel:",
                                           "&Pixelabstand:", "&Passo dos pixels:")},
    {DensityText::Resolution,
     translations("Camera &resolution:", "&Résolution de la caméra :", "&Resolución de la cámara:",
                  "&Risoluzione della telecamera:", "&Kameraauflösung:", "&Resolução da câmara:")},
    {DensityText::Custom,
     translations("Custom", "Personnalisée", "Personalizada", "Personalizzata", "Eigene", "Personalizada")},
    {DensityText::Width, translations("&Width:", "&Largeur :", "&Ancho:", "&Larghezza:", "&Breite:", "&Largura:")},
    {DensityText::Height, translations("&Height:", "&Hauteur :", "A&lto:", "Al&tezza:", "&Höhe:", "Al&tura:")},
    {DensityText::Lens, translations("&Lens:", "&Objectif :", "&Objetivo:", "&Obiettivo:", "Ob&jektiv:", "&Objetiva:")},
    {DensityText::FixedFocalLength,
     translations("Fixed focal length", "Focale fixe", "Focal fija", "Focale fissa", "Festbrennweite", "Focal fixa")},
    {DensityText::Varifocal,
     translations("Varifocal", "Varifocale", "Varifocal", "Varifocale", "Varifokal", "Varifocal")},
    {DensityText::DataSheetAngle,
     translations("Angle of view (data sheet)", "Angle de champ (fiche technique)", "Ángulo de visión (hoja de datos)",
                  "Angolo di campo (scheda tecnica)", "Bildwinkel (Datenblatt)", "Ângulo de visão (folha de dados)")},
    {DensityText::FocalLength, translations("&Focal length:", "Foc&ale :", "&Distancia focal:", "Lunghezza &focale:",
                                            "Brenn&weite:", "&Distância focal:")},
    {DensityText::To, translations("t&o", "j&usqu'à", "&hasta", "&a", "b&is", "&até")},
    {DensityText::Angle, translations("&Angle of view:", "An&gle de champ :", "Án&gulo de visión:", "An&golo di campo:",
                                      "Bildwink&el:", "Ân&gulo de visão:")},
    {DensityText::SetTo, translations("Se&t to:", "Réglée &sur :", "Aj&ustada a:", "&Impostata a:", "Einges&tellt auf:",
                                      "A&justada para:")},
    {DensityText::FramesTarget, translations("Frames the target", "Cadre la cible", "Encuadra el objetivo",
                                             "Inquadra il bersaglio", "Für diesen Ausschnitt", "Enquadra o alvo")},
    {DensityText::SettingOfRange,
     translations("%1 of %2", "%1 sur %2", "%1 de %2", "%1 di %2", "%1 von %2", "%1 de %2")},
    {DensityText::ResultsGroup,
     translations("At the target", "Sur la cible", "En el objetivo", "Sul bersaglio", "Am Ziel", "No alvo")},
    {DensityText::ResultsKey,
     translations("Tab reaches these figures after the choices; Ctrl+R goes to them from anywhere in the window.",
                  "Tab atteint ces valeurs après les choix ; Ctrl+R y mène depuis n'importe où dans la fenêtre.",
                  "Tab llega a estas cifras después de las opciones; Ctrl+R lleva a ellas desde cualquier parte de la "
                  "ventana.",
                  "Tab raggiunge questi valori dopo le scelte; Ctrl+R vi porta da qualsiasi punto della finestra.",
                  "Tab erreicht diese Werte nach den Eingaben; Strg+R führt von überall im Fenster zu ihnen.",
                  "Tab chega a estes valores depois das escolhas; Ctrl+R leva a eles de qualquer ponto da janela.")},
    {DensityText::WideEnd,
     translations("Wide end", "Grand angle", "Gran angular", "Grandangolo", "Weitwinkel", "Grande angular")},
    {DensityText::TeleEnd,
     translations("Tele end", "Téléobjectif", "Teleobjetivo", "Teleobiettivo", "Tele", "Teleobjetiva")},
    {DensityText::LensInUse, translations("Lens in use:", "Focale utilisée :", "Focal en uso:", "Focale in uso:",
                                          "Verwendete Brennweite:", "Focal em uso:")},
    {DensityText::Equivalent,
     translations("equivalent", "équivalente", "equivalente", "equivalente", "äquivalent", "equivalente")},
    {DensityText::SensorArea, translations("Sensor area:", "Surface du capteur :", "Área del sensor:",
                                           "Area del sensore:", "Sensorfläche:", "Área do sensor:")},
    {DensityText::PixelSize, translations("Pixel size:", "Taille des pixels :", "Tamaño de píxel:",
                                          "Dimensione dei pixel:", "Pixelgröße:", "Tamanho dos pixels:")},
    {DensityText::FieldOfView, translations("Field of view:", "Champ de vision :", "Campo de visión:", "Campo visivo:",
                                            "Sichtfeld:", "Campo de visão:")},
    {DensityText::AngleOfView, translations("Angle of view:", "Angle de champ :", "Ángulo de visión:",
                                            "Angolo di campo:", "Bildwinkel:", "Ângulo de visão:")},
    {DensityText::HorizontalDensity,
     translations("Horizontal density:", "Densité horizontale :", "Densidad horizontal:", "Densità orizzontale:",
                  "Horizontale Dichte:", "Densidade horizontal:")},
    {DensityText::VerticalDensity, translations("Vertical density:", "Densité verticale :", "Densidad vertical:",
                                                "Densità verticale:", "Vertikale Dichte:", "Densidade vertical:")},
    {DensityText::TargetShare,
     translations("Share of the picture height:", "Part de la hauteur d'image :", "Parte de la altura de imagen:",
                  "Quota dell'altezza dell'immagine:", "Anteil an der Bildhöhe:", "Parte da altura da imagem:")},
    {DensityText::CutOff, translations("cut off", "coupée", "cortado", "tagliato", "abgeschnitten", "cortado")},
    {DensityText::FramingLens, translations("Lens to frame the target:", "Focale pour cadrer la cible :",
                                            "Focal para encuadrar el objetivo:", "Focale per inquadrare il bersaglio:",
                                            "Brennweite für diesen Ausschnitt:", "Focal para enquadrar o alvo:")},
    {DensityText::LevelMet, translations("Level met:", "Niveau atteint :", "Nivel alcanzado:", "Livello raggiunto:",
                                         "Erreichte Stufe:", "Nível atingido:")},
    {DensityText::NoLevel, translations("None", "Aucun", "Ninguno", "Nessuno", "Keine", "Nenhum")},
    {DensityText::LevelsTable, translations("Levels of detail", "Niveaux de détail", "Niveles de detalle",
                                            "Livelli di dettaglio", "Detailstufen", "Níveis de detalhe")},
    {DensityText::Standard, translations("&Standard:", "&Norme :", "&Norma:", "&Norma:", "&Norm:", "&Norma:")},
    {DensityText::ColumnLevel, translations("Level", "Niveau", "Nivel", "Livello", "Stufe", "Nível")},
    {DensityText::ColumnDensity, translations("Density", "Densité", "Densidad", "Densità", "Dichte", "Densidade")},
    {DensityText::ColumnFocalLength,
     translations("Lens at this distance", "Focale à cette distance", "Focal a esta distancia",
                  "Focale a questa distanza", "Brennweite für diese Entfernung", "Focal a esta distância")},
    {DensityText::ColumnGreatestDistance, translations("Greatest distance", "Distance maximale", "Distancia máxima",
                                                       "Distanza massima", "Größte Entfernung", "Distância máxima")},
    {DensityText::ColumnGreatestDistanceWide,
     translations("Greatest distance, wide end", "Distance maximale, grand angle", "Distancia máxima, gran angular",
                  "Distanza massima, grandangolo", "Größte Entfernung, Weitwinkel",
                  "Distância máxima, grande angular")},
    {DensityText::ColumnGreatestDistanceTele,
     translations("Greatest distance, tele end", "Distance maximale, téléobjectif", "Distancia máxima, teleobjetivo",
                  "Distanza massima, teleobiettivo", "Größte Entfernung, Tele", "Distância máxima, teleobjetiva")},
    {DensityText::ColumnGreatestDistanceBothEnds,
     translations("Greatest distance, wide / tele end", "Distance maximale, grand angle / téléobjectif",
                  "Distancia máxima, gran angular / teleobjetivo", "Distanza massima, grandangolo / teleobiettivo",
                  "Größte Entfernung, Weitwinkel / Tele", "Distância máxima, grande angular / teleobjetiva")},
    {DensityText::Met, translations("met", "atteint", "alcanzado", "raggiunto", "erreicht", "atingido")},
    {DensityText::MetAtWideEnd,
     translations("met at the wide end", "atteint en grand angle", "alcanzado en gran angular",
                  "raggiunto in grandangolo", "im Weitwinkel erreicht", "atingido em grande angular")},
    {DensityText::MetAtTeleEnd,
     translations("met at the tele end", "atteint en téléobjectif", "alcanzado en teleobjetivo",
                  "raggiunto in teleobiettivo", "im Tele erreicht", "atingido em teleobjetiva")},
    {DensityText::MetAtBothEnds,
     translations("met at both ends", "atteint aux deux extrémités", "alcanzado en ambos extremos",
                  "raggiunto a entrambi gli estremi", "an beiden Enden erreicht", "atingido em ambos os extremos")},
    {DensityText::MetAtSetting,
     translations("met at the setting", "atteint au réglage", "alcanzado en el ajuste", "raggiunto all'impostazione",
                  "bei der Einstellung erreicht", "atingido no ajuste")},
    {DensityText::Close, translations("&Close", "&Fermer", "&Cerrar", "&Chiudi", "&Schließen", "&Fechar")},
});

// The levels of EN 62676-4:2014/2015 in every language, lowest first; the
// English column is the standard's own name.
constexpr std::array kEn2014Names = {
    translations("Monitor", "Surveillance", "Monitorización", "Monitoraggio", "Überwachen", "Monitorização"),
    translations("Detect", "Détection", "Detección", "Rilevamento", "Detektieren", "Deteção"),
    translations("Observe", "Observation", "Observación", "Osservazione", "Beobachten", "Observação"),
    translations("Recognise", "Reconnaissance", "Reconocimiento", "Riconoscimento", "Erkennen", "Reconhecimento"),
    translations("Identify", "Identification", "Identificación", "Identificazione", "Identifizieren", "Identificação"),
    translations("Inspect", "Inspection", "Inspección", "Ispezione", "Inspizieren", "Inspeção"),
};
static_assert(
    [] {
        const auto levels = densityLevels(DensityStandard::En2014);
        if (levels.size() != kEn2014Names.size()) return false;
        for (std::size_t i = 0; i < levels.size(); ++i)
            if (kEn2014Names[i][static_cast<std::size_t>(Language::English)] != levels[i].name) return false;
        return true;
    }(),
    "a row for each level of EN 62676-4:2014/2015, named in English as the standard names it");

// Per standard, in the order of the standards' table: the levels' names in
// every language, or none where the standard's English names are kept.
constexpr std::array<std::span<const Translations>, kDensityStandards.size()> kLevelNames = {{
    {},           // IEC 62676-4:2025
    kEn2014Names, // EN 62676-4:2014/2015
}};

} // namespace

std::string_view densityText(Language language, DensityText which) { return textOf(kTexts, which, language); }

std::string levelName(Language language, DensityStandard standard, int index) {
    const std::string_view english = densityLevels(standard)[static_cast<size_t>(index)].name;
    const auto names = kLevelNames[static_cast<size_t>(standard)];
    if (names.empty() || language == Language::English) return std::string(english);
    std::string name(names[static_cast<size_t>(index)][static_cast<size_t>(language)]);
    name.append(" (").append(english).append(")");
    return name;
}

} // namespace vistrane
