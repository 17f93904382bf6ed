// SPDX-License-Identifier: MIT
#include "mounting_texts.h"

#include "density_texts.h"
#include "text_table.h"

#include "core/calc/mounting_figures.h"

namespace vistrane {
namespace {

constexpr auto kTexts = textTable<MountingText, kMountingTextCount>({
    {MountingText::SideView,
     translations("Side view", "Vue de côté", "Vista lateral", "Vista laterale", "Seitenansicht", "Vista lateral")},
    {MountingText::PlanView,
     translations("Plan view", "Vue de dessus", "Vista en planta", "Vista in pianta", "Draufsicht", "Vista em planta")},
    {MountingText::BlindZone,
     translations("Blind zone", "Zone aveugle", "Zona ciega", "Zona cieca", "Toter Winkel", "Zona cega")},
    {MountingText::Horizon, translations("Horizon", "Horizon", "Horizonte", "Orizzonte", "Horizont", "Horizonte")},
    {MountingText::NoLevelMet,
     translations("No level met", "Aucun niveau atteint", "Ningún nivel alcanzado", "Nessun livello raggiunto",
                  "Keine Stufe erreicht", "Nenhum nível atingido")},
    {MountingText::LevelsAtHeight,
     translations("Levels at %1 above the ground", "Niveaux à %1 au-dessus du sol", "Niveles a %1 sobre el suelo",
                  "Livelli a %1 dal suolo", "Stufen in %1 Höhe über dem Boden", "Níveis a %1 acima do solo")},
    {MountingText::NotInView, translations("not in view", "hors du champ", "fuera de la vista", "fuori campo",
                                           "nicht im Bild", "fora do campo")},
    {MountingText::TiltFigure,
     translations("Tilt %1", "Inclinaison %1", "Inclinación %1", "Inclinazione %1", "Neigung %1", "Inclinação %1")},
    {MountingText::VerticalAngle,
     translations("vertical angle of view %1", "angle de champ vertical %1", "ángulo de visión vertical %1",
                  "angolo di campo verticale %1", "vertikaler Bildwinkel %1", "ângulo de visão vertical %1")},
    {MountingText::HorizontalAngle,
     translations("Horizontal angle of view %1", "Angle de champ horizontal %1", "Ángulo de visión horizontal %1",
                  "Angolo di campo orizzontale %1", "Horizontaler Bildwinkel %1", "Ângulo de visão horizontal %1")},
    {MountingText::LineOfSightTooShort,
     translations("The distance is shorter than the height between the camera and the point.",
                  "La distance est plus courte que la hauteur entre la caméra et le point.",
                  "La distancia es menor que la altura entre la cámara y el punto.",
                  "La distanza è più corta del dislivello tra la telecamera e il punto.",
                  "Die Entfernung ist kürzer als der Höhenunterschied zwischen Kamera und Punkt.",
                  "A distância é menor do que a altura entre a câmara e o ponto.")},
    {MountingText::OutOfRange,
     translations("A value is out of range.", "Une valeur est hors limites.", "Un valor está fuera de rango.",
                  "Un valore è fuori intervallo.", "Ein Wert liegt außerhalb des Bereichs.",
                  "Um valor está fora do intervalo.")},
    {MountingText::PanelTitle, translations("Mounting", "Montage", "Montaje", "Montaggio", "Montage", "Montagem")},
    {MountingText::CameraHeight, translations("Camera height:", "Hauteur de la caméra :", "Altura de la cámara:",
                                              "Altezza della telecamera:", "Kamerahöhe:", "Altura da câmara:")},
    {MountingText::Point, translations("Point of interest:", "Point d'intérêt :", "Punto de interés:",
                                       "Punto di interesse:", "Zielpunkt:", "Ponto de interesse:")},
    {MountingText::PointHeight, translations("Height of the point:", "Hauteur du point :", "Altura del punto:",
                                             "Altezza del punto:", "Höhe des Punkts:", "Altura do ponto:")},
    {MountingText::Distance,
     translations("Distance:", "Distance :", "Distancia:", "Distanza:", "Entfernung:", "Distância:")},
    {MountingText::DistanceLineOfSight,
     translations("Along the line of sight", "Sur la ligne de visée", "En la línea de visión", "Sulla linea di vista",
                  "Entlang der Sichtlinie", "Na linha de visão")},
    {MountingText::DistanceGround,
     translations("On the ground, from the wall", "Au sol, depuis le mur", "En el suelo, desde la pared",
                  "A terra, dal muro", "Am Boden, ab der Wand", "No solo, a partir da parede")},
    {MountingText::GroundDistance, translations("Ground distance:", "Distance au sol :", "Distancia en el suelo:",
                                                "Distanza a terra:", "Bodenabstand:", "Distância no solo:")},
    {MountingText::LineOfSightBox, translations("Line of sight:", "Ligne de visée :", "Línea de visión:",
                                                "Linea di vista:", "Sichtlinie:", "Linha de visão:")},
    {MountingText::Tilt,
     translations("Tilt:", "Inclinaison :", "Inclinación:", "Inclinazione:", "Neigung:", "Inclinação:")},
    {MountingText::TiltAutomatic, translations("Aimed at the point", "Visant le point", "Apuntada al punto",
                                               "Puntata sul punto", "Auf den Punkt gerichtet", "Apontada ao ponto")},
    {MountingText::TiltGiven,
     translations("Given, below horizontal", "Donnée, sous l'horizontale", "Dada, bajo la horizontal",
                  "Data, sotto l'orizzontale", "Vorgegeben, unter der Waagerechten", "Dada, abaixo da horizontal")},
    {MountingText::TiltDegrees, translations("Tilt below horizontal", "Inclinaison sous l'horizontale",
                                             "Inclinación bajo la horizontal", "Inclinazione sotto l'orizzontale",
                                             "Neigung unter der Waagerechten", "Inclinação abaixo da horizontal")},
    {MountingText::Drawing,
     translations("Side and plan views of the mounting", "Vues de côté et de dessus du montage",
                  "Vistas lateral y en planta del montaje", "Viste laterale e in pianta del montaggio",
                  "Seitenansicht und Draufsicht der Montage", "Vistas lateral e em planta da montagem")},
    {MountingText::FiguresTable, translations("Mounting figures", "Valeurs du montage", "Valores del montaje",
                                              "Valori del montaggio", "Montagewerte", "Valores da montagem")},
    {MountingText::ColumnFigure, translations("Figure", "Grandeur", "Magnitud", "Grandezza", "Größe", "Grandeza")},
    {MountingText::ColumnValue, translations("Value", "Valeur", "Valor", "Valore", "Wert", "Valor")},
    {MountingText::LineOfSight, translations("Line of sight", "Ligne de visée", "Línea de visión", "Linea di vista",
                                             "Sichtlinie", "Linha de visão")},
    {MountingText::GroundDistanceRow, translations("Distance on the ground", "Distance au sol", "Distancia en el suelo",
                                                   "Distanza a terra", "Entfernung am Boden", "Distância no solo")},
    {MountingText::AngleDown, translations("Angle down to the point", "Angle de plongée vers le point",
                                           "Ángulo hacia abajo hasta el punto", "Angolo verso il basso fino al punto",
                                           "Winkel nach unten zum Punkt", "Ângulo para baixo até ao ponto")},
    {MountingText::TiltRow, translations("Tilt below horizontal", "Inclinaison sous l'horizontale",
                                         "Inclinación bajo la horizontal", "Inclinazione sotto l'orizzontale",
                                         "Neigung unter der Waagerechten", "Inclinação abaixo da horizontal")},
    {MountingText::BlindZoneRow,
     translations("Blind zone on the ground", "Zone aveugle au sol", "Zona ciega en el suelo", "Zona cieca a terra",
                  "Toter Winkel am Boden", "Zona cega no solo")},
    {MountingText::UpperEdge,
     translations("Upper edge meets the ground", "Le bord supérieur touche le sol", "El borde superior toca el suelo",
                  "Il bordo superiore tocca il suolo", "Oberer Rand trifft den Boden", "O bordo superior toca o solo")},
    {MountingText::NearEdgeDensity,
     translations("Density at the near edge", "Densité au bord proche", "Densidad en el borde cercano",
                  "Densità al bordo vicino", "Dichte am nahen Rand", "Densidade no bordo próximo")},
    {MountingText::PointDensity, translations("Density at the point", "Densité au point", "Densidad en el punto",
                                              "Densità nel punto", "Dichte am Punkt", "Densidade no ponto")},
    {MountingText::FarEdgeDensity,
     translations("Density at the far edge", "Densité au bord lointain", "Densidad en el borde lejano",
                  "Densità al bordo lontano", "Dichte am fernen Rand", "Densidade no bordo distante")},
    {MountingText::NoGround, translations("no ground in view", "sol hors du champ", "suelo fuera de la vista",
                                          "suolo fuori campo", "kein Boden im Bild", "solo fora do campo")},
    {MountingText::AtDistance, translations("%1 at %2", "%1 à %2", "%1 a %2", "%1 a %2", "%1 bei %2", "%1 a %2")},
    {MountingText::SteepFace,
     translations("The face is seen from %1 above: faces seen from more than 15° above are hard to identify. "
                  "Place the camera at least %2 away on the ground, or at most %3 high.",
                  "Le visage est vu de %1 au-dessus : au-delà de 15°, un visage est difficile à identifier. "
                  "Placez la caméra à au moins %2 au sol, ou à au plus %3 de haut.",
                  "La cara se ve desde %1 por encima: por encima de 15°, una cara es difícil de identificar. "
                  "Coloque la cámara al menos a %2 en el suelo, o como mucho a %3 de altura.",
                  "Il volto è visto da %1 sopra: oltre 15°, un volto è difficile da identificare. "
                  "Ponete la telecamera ad almeno %2 a terra, o al massimo a %3 di altezza.",
                  "Das Gesicht wird von %1 oben gesehen: über 15° ist ein Gesicht schwer zu identifizieren. "
                  "Setzen Sie die Kamera mindestens %2 am Boden entfernt oder höchstens %3 hoch.",
                  "O rosto é visto de %1 acima: acima de 15°, um rosto é difícil de identificar. "
                  "Coloque a câmara a pelo menos %2 no solo, ou no máximo a %3 de altura.")},
});

constexpr std::array kPointNames = {
    translations("Face", "Visage", "Cara", "Volto", "Gesicht", "Rosto"),
    translations("Number plate", "Plaque d'immatriculation", "Matrícula", "Targa", "Kennzeichen", "Matrícula"),
    translations("Point of interest", "Point d'intérêt", "Punto de interés", "Punto di interesse", "Zielpunkt",
                 "Ponto de interesse"),
};
static_assert(kPointNames.size() == static_cast<std::size_t>(PointKind::Other) + 1, "a name for each point");

} // namespace

std::string_view mountingText(Language language, MountingText which) { return textOf(kTexts, which, language); }

std::string_view pointName(Language language, PointKind kind) {
    return kPointNames[static_cast<std::size_t>(kind)][static_cast<std::size_t>(language)];
}

std::string withValue(std::string_view text, std::string_view value, std::string_view second, std::string_view third) {
    std::string out(text);
    const std::string_view values[] = {value, second, third};
    for (char n = '1'; n <= '3'; ++n)
        if (const auto at = out.find(std::string{'%', n}); at != std::string::npos) out.replace(at, 2, values[n - '1']);
    return out;
}

std::string_view mountingProblem(Language language, MountingStatus status) {
    return mountingText(language, status == MountingStatus::LineOfSightTooShort ? MountingText::LineOfSightTooShort
                                                                                : MountingText::OutOfRange);
}

namespace {

std::string length(double metres, const TextUnits& u, Rounding rounding = Rounding::Nearest) {
    return mountingLength(metres, u.metric, u.decimalSeparator, rounding);
}

std::string density(double pixelsPerMetre, const TextUnits& u) {
    std::string out;
    appendDensity(out, static_cast<Single>(pixelsPerMetre), u);
    return out;
}

// A stretch shown no longer than it is: where a level is met, or the camera
// sees, a reader can rely on all of it.
std::string stretchText(Language language, double from, std::optional<double> to, const TextUnits& u) {
    return length(from, u, Rounding::Up) + " \u2013 "
           + (to ? length(*to, u, Rounding::Down) : std::string(mountingText(language, MountingText::Horizon)));
}

} // namespace

std::vector<MountingFigure> mountingFigures(Language l, const MountingResults& r, const TextUnits& u) {
    std::vector<MountingFigure> rows;
    if (r.status != MountingStatus::Ok) return rows;
    const auto text = [l](MountingText which) { return std::string(mountingText(l, which)); };
    const auto angle = [&u](double degrees) { return mountingAngle(degrees, u.decimalSeparator); };
    // The edges of the view: seen from the near one up, to the far one down.
    const auto densityThere = [&](std::optional<double> value, double where, Rounding rounding) {
        return value ? withValue(text(MountingText::AtDistance), density(*value, u), length(where, u, rounding))
                     : text(MountingText::Horizon);
    };
    // The point's level beside its density: a zone's edge is shown on its
    // safe side, so a point right at it may look to lie in the next zone.
    // A point the camera does not see has no density on its picture.
    std::string pointDensity = r.pointInView ? "\u2013" : text(MountingText::NotInView);
    if (r.pointDensity && r.pointInView) {
        pointDensity = density(*r.pointDensity, u);
        if (r.pointLevel >= 0) pointDensity += " (" + levelName(l, r.standard, r.pointLevel) + ")";
    }
    rows.push_back({text(MountingText::LineOfSight), length(r.lineOfSight, u)});
    rows.push_back({text(MountingText::GroundDistanceRow), length(r.groundDistance, u)});
    std::string down = angle(r.angleDown);
    if (!r.pointInView) down += " (" + text(MountingText::NotInView) + ")";
    rows.push_back({text(MountingText::AngleDown), down});
    std::string tilt = angle(r.tilt);
    if (r.automaticTilt) tilt += " (" + text(MountingText::TiltAutomatic) + ")";
    rows.push_back({text(MountingText::TiltRow), tilt});
    const std::string noGround = text(MountingText::NoGround);
    // The blind zone is unseen ground: shown no shorter than it is.
    rows.push_back({text(MountingText::BlindZoneRow),
                    r.ground ? length(0, u) + " \u2013 " + length(r.ground->near, u, Rounding::Up) : noGround});
    rows.push_back({text(MountingText::UpperEdge), !r.ground       ? noGround
                                                   : r.ground->far ? length(*r.ground->far, u, Rounding::Down)
                                                                   : text(MountingText::Horizon)});
    if (r.atPointHeight) {
        rows.push_back({text(MountingText::NearEdgeDensity),
                        r.nearDensity ? densityThere(r.nearDensity, r.atPointHeight->near, Rounding::Up) : "\u2013"});
        rows.push_back({text(MountingText::PointDensity), pointDensity});
        rows.push_back({text(MountingText::FarEdgeDensity),
                        r.atPointHeight->far ? densityThere(r.farDensity, *r.atPointHeight->far, Rounding::Down)
                                             : text(MountingText::Horizon)});
    } else {
        rows.push_back({text(MountingText::PointDensity), pointDensity});
    }
    const std::string levelsTitle = withValue(text(MountingText::LevelsAtHeight), length(r.pointHeight, u));
    for (int i = r.levelCount - 1; i >= 0; --i) {
        const LevelBand& band = r.bands[static_cast<std::size_t>(i)];
        rows.push_back({levelName(l, r.standard, i),
                        band.inView ? stretchText(l, band.start, band.end, u) : text(MountingText::NotInView), i});
    }
    // Where no level is met is shown starting no later than it does, as the
    // lowest level's zone ends.
    std::string noLevel = text(MountingText::NotInView);
    if (r.belowLowestLevelFrom) {
        noLevel = length(*r.belowLowestLevelFrom, u, Rounding::Down) + " \u2013 ";
        if (r.atPointHeight && r.atPointHeight->far)
            noLevel += length(*r.atPointHeight->far, u, Rounding::Down);
        else
            noLevel += text(MountingText::Horizon);
    }
    rows.push_back({text(MountingText::NoLevelMet), noLevel, kNoLevelRow});
    return rows;
}

std::string steepFaceWarning(Language l, const MountingResults& r, const TextUnits& u) {
    if (r.status != MountingStatus::Ok || !r.steepFace) return {};
    return withValue(mountingText(l, MountingText::SteepFace), mountingAngle(r.angleDown, u.decimalSeparator),
                     length(r.groundDistanceFor15, u, Rounding::Up), length(r.cameraHeightFor15, u, Rounding::Down));
}

} // namespace vistrane
