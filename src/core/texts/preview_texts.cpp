// SPDX-License-Identifier: MIT
#include "preview_texts.h"

#include "caption_catalogue.h"
#include "text_table.h"

namespace vistrane {
namespace {

constexpr auto kTexts = textTable<PreviewText, kPreviewTextCount>({
    {PreviewText::Title,
     translations("Preview", "Aperçu", "Vista previa", "Anteprima", "Vorschau", "Pré-visualização")},
    {PreviewText::Subject, translations("Su&bject:", "Su&jet :", "Su&jeto:", "Sogg&etto:", "&Motiv:", "Moti&vo:")},
    {PreviewText::TargetEntry, translations("Target: %1", "Cible : %1", "Objeto designado: %1", "Obiettivo: %1",
                                            "Zielobjekt: %1", "Objecto designado: %1")},
    {PreviewText::ThisCamera,
     translations("This camera", "Cette caméra", "Esta cámara", "Questa telecamera", "Diese Kamera", "Esta câmara")},
    {PreviewText::AtThreshold, translations("At the threshold of %1", "Au seuil de %1", "En el umbral de %1",
                                            "Alla soglia di %1", "An der Schwelle zu %1", "No limiar de %1")},
    {PreviewText::NoLevelMet,
     translations("No level met", "Aucun niveau atteint", "Ningún nivel alcanzado", "Nessun livello raggiunto",
                  "Keine Stufe erreicht", "Nenhum nível atingido")},
    {PreviewText::Reduced, translations("(more than the screen shows)", "(plus que l'écran n'en montre)",
                                        "(más de lo que muestra la pantalla)", "(più di quanto mostri lo schermo)",
                                        "(mehr, als der Bildschirm zeigt)", "(mais do que o ecrã mostra)")},
});

// The subjects after the targets, which the main window names.
constexpr std::array kOtherNames = {
    translations("Face", "Visage", "Cara", "Volto", "Gesicht", "Rosto"),
    translations("Number plate", "Plaque d'immatriculation", "Matrícula", "Targa", "Kennzeichen", "Matrícula"),
    translations("Test chart (star)", "Mire de résolution (étoile)", "Carta de resolución (estrella)",
                 "Mira di risoluzione (stella)", "Testtafel (Siemensstern)", "Carta de resolução (estrela)"),
};
static_assert(kOtherNames.size() + 3 == kSubjects.size(), "a name for each subject after the three targets");

constexpr std::array kInSentence = {
    translations("man", "homme", "hombre", "uomo", "Mann", "homem"),
    translations("car", "voiture", "coche", "automobile", "Auto", "carro"),
    translations("building", "immeuble", "edificio", "edificio", "Gebäude", "edifício"),
    translations("face", "visage", "cara", "volto", "Gesicht", "rosto"),
    translations("number plate", "plaque d'immatriculation", "matrícula", "targa", "Kennzeichen", "matrícula"),
    translations("test chart", "mire de résolution", "carta de resolución", "mira di risoluzione", "Testtafel",
                 "carta de resolução"),
};
static_assert(kInSentence.size() == kSubjects.size(), "a name for each subject");

constexpr Translations kPixels = translations("%1 × %2 pixels", "%1 × %2 pixels", "%1 × %2 píxeles", "%1 × %2 pixel",
                                              "%1 × %2 Pixel", "%1 × %2 pixels");

std::string replaced(std::string_view text, std::string_view placeholder, std::string_view value) {
    std::string out(text);
    if (const auto at = out.find(placeholder); at != std::string::npos) out.replace(at, placeholder.size(), value);
    return out;
}

std::string_view in(const Translations& texts, Language language) { return texts[static_cast<size_t>(language)]; }

} // namespace

std::string_view previewText(Language language, PreviewText which) { return textOf(kTexts, which, language); }

std::string_view subjectName(Language language, Subject subject) {
    switch (subject) {
    case Subject::Man: return caption(language, Caption::Man);
    case Subject::Car: return caption(language, Caption::Car);
    case Subject::Building: return caption(language, Caption::Building);
    default: return in(kOtherNames[static_cast<size_t>(subject) - 3], language);
    }
}

std::string_view subjectInSentence(Language language, Subject subject) {
    return in(kInSentence[static_cast<size_t>(subject)], language);
}

std::string withArgument(std::string_view text, std::string_view value) { return replaced(text, "%1", value); }

std::string pixelsText(Language language, PixelCount pixels) {
    return replaced(withArgument(in(kPixels, language), std::to_string(pixels.width)), "%2",
                    std::to_string(pixels.height));
}

std::string previewDescription(Language language, Subject subject, PixelCount pixels) {
    std::string text(subjectInSentence(language, subject));
    return text.append(", ").append(pixelsText(language, pixels));
}

} // namespace vistrane
