// SPDX-License-Identifier: MIT
#include "accessible_names.h"

#include <array>

namespace vistrane {
namespace {

using Row = std::array<std::string_view, kLanguageCount>;

// Columns English, French, Spanish, Italian, German, Portuguese.
constexpr std::array<Row, kAccessibleNameCount> kNames = {{
    {"Vertical angle of view", "Angle de vue vertical", "Ángulo de visión vertical", "Angolo di visuale verticale",
     "Vertikaler Blickwinkel", "Ângulo de visão vertical"},
    {"Horizontal angle of view", "Angle de vue horizontal", "Ángulo de visión horizontal",
     "Angolo di visuale orizzontale", "Horizontaler Blickwinkel", "Ângulo de visão horizontal"},
    {"Move the picture down", "Descendre l'image", "Bajar la imagen", "Sposta l'immagine in basso",
     "Bild nach unten schieben", "Mover a imagem para baixo"},
    {"Move the picture up", "Monter l'image", "Subir la imagen", "Sposta l'immagine in alto", "Bild nach oben schieben",
     "Mover a imagem para cima"},
    {"Monitor picture", "Image du moniteur", "Imagen del monitor", "Immagine del monitor", "Monitorbild",
     "Imagem do monitor"},
    {"Range x1", "Plage x1", "Rango x1", "Intervallo x1", "Bereich x1", "Escala x1"},
    {"Range x5", "Plage x5", "Rango x5", "Intervallo x5", "Bereich x5", "Escala x5"},
    {"Range x10", "Plage x10", "Rango x10", "Intervallo x10", "Bereich x10", "Escala x10"},
    {"Visit website", "Visiter le site web", "Visitar el sitio web", "Visita il sito web", "Website besuchen",
     "Visitar o site"},
}};

} // namespace

std::string_view accessibleName(Language language, AccessibleName which) {
    return kNames[static_cast<size_t>(which)][static_cast<size_t>(language)];
}

std::string focalLengthTitle(Language language) {
    const std::string_view first = caption(language, Caption::FocalLengthFirstWord);
    std::string title(first);
    if (!title.empty()) title += ' ';
    title += caption(language, Caption::FocalLength);
    return title;
}

} // namespace vistrane
