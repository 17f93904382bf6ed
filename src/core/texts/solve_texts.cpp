// SPDX-License-Identifier: MIT
#include "solve_texts.h"

#include "text_table.h"

#include "core/calc/mounting_figures.h"

namespace vistrane {
namespace {

constexpr auto kTexts = textTable<SolveText, kSolveTextCount>({
    {SolveText::Group, translations("Solve", "Résoudre", "Resolver", "Risolvi", "Lösen", "Resolver")},
    {SolveText::Level, translations("Le&vel to meet:", "Niveau à attein&dre :", "Nivel a alcan&zar:",
                                    "Livello da raggi&ungere:", "Zu erreichende St&ufe:", "Nível a al&cançar:")},
    {SolveText::Apply, translations("Appl&y to the lens", "Régler l'o&bjectif", "Ajustar el o&bjetivo",
                                    "Imposta l'o&biettivo", "Objektiv einste&llen", "Ajustar a o&bjetiva")},
    {SolveText::NoLens, translations("No lens up to %1 meets this level here: it needs %2.",
                                     "Aucun objectif jusqu'à %1 n'atteint ce niveau ici : il faut %2.",
                                     "Ningún objetivo hasta %1 alcanza este nivel aquí: necesita %2.",
                                     "Nessun obiettivo fino a %1 raggiunge questo livello qui: servono %2.",
                                     "Kein Objektiv bis %1 erreicht diese Stufe hier: sie braucht %2.",
                                     "Nenhuma objetiva até %1 atinge este nível aqui: precisa de %2.")},
    {SolveText::FocalLengthToSet, translations("Focal length to set", "Focale à régler", "Focal a ajustar",
                                               "Focale da impostare", "Einzustellende Brennweite", "Focal a ajustar")},
    {SolveText::MetUpTo, translations("Met up to", "Atteint jusqu'à", "Alcanzado hasta", "Raggiunto fino a",
                                      "Erreicht bis", "Atingido até")},
    {SolveText::HighestFaceMounting,
     translations("Highest mounting for a face within 15°", "Montage le plus haut pour un visage sous 15°",
                  "Montaje más alto para una cara dentro de 15°", "Montaggio più alto per un volto entro 15°",
                  "Höchste Montage für ein Gesicht innerhalb 15°", "Montagem mais alta para um rosto dentro de 15°")},
    {SolveText::BlindZone, translations("Blind zone at that setting", "Zone aveugle à ce réglage",
                                        "Zona ciega con ese ajuste", "Zona cieca con quell'impostazione",
                                        "Toter Winkel bei dieser Einstellung", "Zona cega com esse ajuste")},
    {SolveText::Setting, translations("%1 (%2)", "%1 (%2)", "%1 (%2)", "%1 (%2)", "%1 (%2)", "%1 (%2)")},
    {SolveText::Within,
     translations("within %1", "dans la plage %1", "dentro de %1", "entro %1", "innerhalb %1", "dentro de %1")},
    {SolveText::WideEnd, translations("the wide end of %1: it meets the level, which needs %2",
                                      "le grand angle de %1 : il atteint le niveau, qui demande %2",
                                      "el extremo gran angular de %1: alcanza el nivel, que necesita %2",
                                      "il grandangolo di %1: raggiunge il livello, che richiede %2",
                                      "das Weitwinkelende von %1: es erreicht die Stufe, die %2 braucht",
                                      "a grande angular de %1: atinge o nível, que precisa de %2")},
    {SolveText::BeyondTele, translations("beyond %1: this lens cannot reach it; %2 would",
                                         "au-delà de %1 : cet objectif ne l'atteint pas ; %2 l'atteindrait",
                                         "más allá de %1: este objetivo no lo alcanza; %2 lo haría",
                                         "oltre %1: questo obiettivo non lo raggiunge; %2 sì",
                                         "jenseits von %1: dieses Objektiv erreicht sie nicht; %2 würde es",
                                         "além de %1: esta objetiva não o atinge; %2 atingiria")},
    {SolveText::InUseMeets, translations("the lens in use meets it; the shortest that does is %1",
                                         "l'objectif en service l'atteint ; le plus court qui l'atteint est %1",
                                         "el objetivo en uso lo alcanza; el más corto que lo hace es %1",
                                         "l'obiettivo in uso lo raggiunge; il più corto che lo fa è %1",
                                         "das verwendete Objektiv erreicht sie; das kürzeste, das es tut, ist %1",
                                         "a objetiva em uso atinge-o; a mais curta que o faz é %1")},
    {SolveText::InUseShort, translations("the lens in use, %1, does not meet it; %2 would",
                                         "l'objectif en service, %1, ne l'atteint pas ; %2 l'atteindrait",
                                         "el objetivo en uso, %1, no lo alcanza; %2 lo haría",
                                         "l'obiettivo in uso, %1, non lo raggiunge; %2 sì",
                                         "das verwendete Objektiv, %1, erreicht sie nicht; %2 würde es",
                                         "a objetiva em uso, %1, não o atinge; %2 atingiria")},
    {SolveText::OnTheGround,
     translations("%1 on the ground, from the wall (with %2)", "%1 au sol, depuis le mur (avec %2)",
                  "%1 en el suelo, desde la pared (con %2)", "%1 a terra, dalla parete (con %2)",
                  "%1 am Boden, ab der Wand (mit %2)", "%1 no chão, a partir da parede (com %2)")},
    {SolveText::AlongLineOfSight,
     translations("%1 along the line of sight (with %2)", "%1 le long de la ligne de visée (avec %2)",
                  "%1 a lo largo de la línea de visión (con %2)", "%1 lungo la linea di vista (con %2)",
                  "%1 entlang der Sichtlinie (mit %2)", "%1 ao longo da linha de visão (com %2)")},
});

std::string focalLengthText(Single millimetres, const TextUnits& u) {
    std::string text;
    appendFocalLengthText(text, roundedFocalLength(millimetres), u);
    return text;
}

} // namespace

std::string_view solveText(Language language, SolveText which) { return textOf(kTexts, which, language); }

std::vector<MountingFigure> solveFigures(Language l, const SolveResults& s, const CameraResults& camera,
                                         const TextUnits& u) {
    const auto text = [l](SolveText which) { return solveText(l, which); };
    const std::string setting = focalLengthText(s.focalLength, u);
    const std::string levelLens = focalLengthText(s.levelLens.focalLength, u);
    std::string range;
    if (camera.viewCount == 2)
        range = focalLengthText(camera.views[0].focalLength, u) + " \u2013 "
                + focalLengthText(camera.views[1].focalLength, u);
    std::string fit;
    switch (s.fit) {
    case LensFit::Within: fit = withValue(text(SolveText::Within), range); break;
    case LensFit::WideEnd: fit = withValue(text(SolveText::WideEnd), range, levelLens); break;
    case LensFit::BeyondTele: fit = withValue(text(SolveText::BeyondTele), range, setting); break;
    case LensFit::InUseMeets: fit = withValue(text(SolveText::InUseMeets), levelLens); break;
    case LensFit::InUseShort:
        fit = withValue(text(SolveText::InUseShort), focalLengthText(s.lensInUse, u), setting);
        break;
    }
    const std::string reach =
        withValue(text(s.metUpToKind == DistanceKind::Ground ? SolveText::OnTheGround : SolveText::AlongLineOfSight),
                  mountingLength(s.metUpTo, u.metric, u.decimalSeparator), setting);

    std::vector<MountingFigure> rows = {
        {std::string(text(SolveText::FocalLengthToSet)), withValue(text(SolveText::Setting), setting, fit)},
        {std::string(text(SolveText::MetUpTo)), reach},
    };
    if (s.highestFaceMounting)
        rows.push_back({std::string(text(SolveText::HighestFaceMounting)),
                        mountingLength(*s.highestFaceMounting, u.metric, u.decimalSeparator)});
    if (s.mounted)
        rows.push_back({std::string(text(SolveText::BlindZone)),
                        s.blindZone ? mountingLength(0, u.metric, u.decimalSeparator) + " \u2013 "
                                          + mountingLength(*s.blindZone, u.metric, u.decimalSeparator)
                                    : std::string(mountingText(l, MountingText::NoGround))});
    return rows;
}

} // namespace vistrane
