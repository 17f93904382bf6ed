// SPDX-License-Identifier: MIT
#include "help_viewer_texts.h"

#include <array>

namespace vistrane {
namespace {

using Row = std::array<std::string_view, kLanguageCount>;

// Rows in the order of HelpViewerText; columns English, French, Spanish,
// Italian, German, Portuguese.
constexpr std::array<Row, kHelpViewerTextCount> kTexts = {{
    // WindowTitle
    {"Vistrane Help", "Aide de Vistrane", "Ayuda de Vistrane", "Guida di Vistrane", "Vistrane-Hilfe",
     "Ajuda do Vistrane"},
    // ContentsTab
    {"&Contents", "&Sommaire", "&Contenido", "&Sommario", "&Inhalt", "&Conteúdo"},
    // IndexTab
    {"&Index", "&Index", "Í&ndice", "&Indice", "In&dex", "Í&ndice"},
    // Back
    {"Back", "Précédent", "Atrás", "Indietro", "Zurück", "Retroceder"},
    // Forward
    {"Forward", "Suivant", "Adelante", "Avanti", "Vorwärts", "Avançar"},
    // KeywordPlaceholder
    {"Type a keyword", "Tapez un mot-clé", "Escriba una palabra clave", "Digitare una parola chiave",
     "Suchbegriff eingeben", "Escreva uma palavra-chave"},
    // Keyword
    {"Keyword", "Mot-clé", "Palabra clave", "Parola chiave", "Suchbegriff", "Palavra-chave"},
    // Page
    {"Help page", "Page d'aide", "Página de ayuda", "Pagina della guida", "Hilfeseite", "Página de ajuda"},
    // Status
    {"Status", "État", "Estado", "Stato", "Status", "Estado"},
    // Cancel
    {"Cancel", "Annuler", "Cancelar", "Annulla", "Abbrechen", "Cancelar"},
    // Opening
    {"Opening the help file…", "Ouverture du fichier d'aide…", "Abriendo el archivo de ayuda…",
     "Apertura del file della guida…", "Die Hilfedatei wird geöffnet …", "A abrir o ficheiro de ajuda…"},
    // OpeningCancelled
    {"Opening the help file was cancelled.", "L'ouverture du fichier d'aide a été annulée.",
     "Se ha cancelado la apertura del archivo de ayuda.", "L'apertura del file della guida è stata annullata.",
     "Das Öffnen der Hilfedatei wurde abgebrochen.", "A abertura do ficheiro de ajuda foi cancelada."},
    // NoHelpAvailable
    {"No help available", "Aucune aide disponible", "No hay ayuda disponible", "Nessuna guida disponibile",
     "Keine Hilfe verfügbar", "Nenhuma ajuda disponível"},
    // HelpCannotBeShown
    {"Help cannot be shown", "Impossible d'afficher l'aide", "No se puede mostrar la ayuda",
     "Impossibile visualizzare la guida", "Die Hilfe kann nicht angezeigt werden", "Não é possível mostrar a ajuda"},
    // NoHelpFile
    {"No help file is defined.", "Aucun fichier d'aide n'est défini.", "No se ha definido ningún archivo de ayuda.",
     "Non è definito alcun file della guida.", "Es ist keine Hilfedatei festgelegt.",
     "Não está definido nenhum ficheiro de ajuda."},
    // FileMissing
    {"The help file %1 does not exist.", "Le fichier d'aide %1 n'existe pas.", "El archivo de ayuda %1 no existe.",
     "Il file della guida %1 non esiste.", "Die Hilfedatei %1 ist nicht vorhanden.",
     "O ficheiro de ajuda %1 não existe."},
    // NotAFile
    {"%1 is not a file.", "%1 n'est pas un fichier.", "%1 no es un archivo.", "%1 non è un file.",
     "%1 ist keine Datei.", "%1 não é um ficheiro."},
    // FileEmpty
    {"The help file %1 is empty.", "Le fichier d'aide %1 est vide.", "El archivo de ayuda %1 está vacío.",
     "Il file della guida %1 è vuoto.", "Die Hilfedatei %1 ist leer.", "O ficheiro de ajuda %1 está vazio."},
    // FileUnreadable
    {"The help file %1 cannot be read.", "Le fichier d'aide %1 ne peut pas être lu.",
     "No se puede leer el archivo de ayuda %1.", "Impossibile leggere il file della guida %1.",
     "Die Hilfedatei %1 kann nicht gelesen werden.", "Não é possível ler o ficheiro de ajuda %1."},
    // NotAHelpFile
    {"%1 is not a compiled HTML Help file.", "%1 n'est pas un fichier d'aide HTML compilé.",
     "%1 no es un archivo de ayuda HTML compilado.", "%1 non è un file della guida HTML compilato.",
     "%1 ist keine kompilierte HTML-Hilfedatei.", "%1 não é um ficheiro de ajuda HTML compilado."},
    // FileDamaged
    {"The help file %1 is damaged.", "Le fichier d'aide %1 est endommagé.", "El archivo de ayuda %1 está dañado.",
     "Il file della guida %1 è danneggiato.", "Die Hilfedatei %1 ist beschädigt.",
     "O ficheiro de ajuda %1 está danificado."},
    // FileTooLarge
    {"The help file %1 is too large to be shown.", "Le fichier d'aide %1 est trop volumineux pour être affiché.",
     "El archivo de ayuda %1 es demasiado grande para mostrarlo.",
     "Il file della guida %1 è troppo grande per essere visualizzato.",
     "Die Hilfedatei %1 ist zu groß, um angezeigt zu werden.",
     "O ficheiro de ajuda %1 é demasiado grande para ser mostrado."},
    // FileTooSlow
    {"Reading the help file %1 took too long.", "La lecture du fichier d'aide %1 a pris trop de temps.",
     "La lectura del archivo de ayuda %1 ha tardado demasiado.",
     "La lettura del file della guida %1 ha richiesto troppo tempo.",
     "Das Lesen der Hilfedatei %1 hat zu lange gedauert.",
     "A leitura do ficheiro de ajuda %1 demorou demasiado tempo."},
    // PageNotAvailable
    {"Page not available", "Page non disponible", "Página no disponible", "Pagina non disponibile",
     "Seite nicht verfügbar", "Página não disponível"},
    // PageNotInFile
    {"This page is not part of the help file.", "Cette page ne fait pas partie du fichier d'aide.",
     "Esta página no forma parte del archivo de ayuda.", "Questa pagina non fa parte del file della guida.",
     "Diese Seite gehört nicht zur Hilfedatei.", "Esta página não faz parte do ficheiro de ajuda."},
    // PageNotFound
    {"Page not found", "Page introuvable", "Página no encontrada", "Pagina non trovata", "Seite nicht gefunden",
     "Página não encontrada"},
    // NoSuchPage
    {"The help file has no page %1.", "Le fichier d'aide ne contient pas de page %1.",
     "El archivo de ayuda no contiene la página %1.", "Il file della guida non contiene la pagina %1.",
     "Die Hilfedatei enthält keine Seite %1.", "O ficheiro de ajuda não contém a página %1."},
    // PageTooLarge
    {"The page %1 is too large to be shown.", "La page %1 est trop volumineuse pour être affichée.",
     "La página %1 es demasiado grande para mostrarla.", "La pagina %1 è troppo grande per essere visualizzata.",
     "Die Seite %1 ist zu groß, um angezeigt zu werden.", "A página %1 é demasiado grande para ser mostrada."},
    // NoPages
    {"No pages", "Aucune page", "No hay páginas", "Nessuna pagina", "Keine Seiten", "Sem páginas"},
    // NoPageToShow
    {"The help file %1 holds no page to show.", "Le fichier d'aide %1 ne contient aucune page à afficher.",
     "El archivo de ayuda %1 no contiene ninguna página que mostrar.",
     "Il file della guida %1 non contiene pagine da visualizzare.", "Die Hilfedatei %1 enthält keine anzeigbare Seite.",
     "O ficheiro de ajuda %1 não contém nenhuma página para mostrar."},
    // PageTruncated
    {"This page is too long: only its beginning is shown.", "Cette page est trop longue : seul son début est affiché.",
     "Esta página es demasiado larga: solo se muestra el principio.",
     "Questa pagina è troppo lunga: ne viene mostrata solo la parte iniziale.",
     "Diese Seite ist zu lang; nur ihr Anfang wird angezeigt.",
     "Esta página é demasiado longa: só é mostrado o início."},
    // ContentsTruncated
    {"Only the first %1 entries of the contents are shown.",
     "Seules les %1 premières entrées du sommaire sont affichées.",
     "Solo se muestran las primeras %1 entradas del contenido.", "Vengono mostrate solo le prime %1 voci del sommario.",
     "Nur die ersten %1 Einträge des Inhalts werden angezeigt.",
     "Só são mostradas as primeiras %1 entradas do conteúdo."},
    // IndexTruncated
    {"Only the first %1 keywords of the index are shown.", "Seuls les %1 premiers mots-clés de l'index sont affichés.",
     "Solo se muestran las primeras %1 palabras clave del índice.",
     "Vengono mostrate solo le prime %1 parole chiave dell'indice.",
     "Nur die ersten %1 Stichwörter des Index werden angezeigt.",
     "Só são mostradas as primeiras %1 palavras-chave do índice."},
    // LinkRefused
    {"This link cannot be opened from the help: %1", "Ce lien ne peut pas être ouvert depuis l'aide : %1",
     "Este enlace no se puede abrir desde la ayuda: %1", "Questo collegamento non può essere aperto dalla guida: %1",
     "Dieser Link kann nicht aus der Hilfe geöffnet werden: %1",
     "Esta ligação não pode ser aberta a partir da ajuda: %1"},
}};

} // namespace

std::string_view helpViewerText(Language language, HelpViewerText text) {
    return kTexts[static_cast<size_t>(text)][static_cast<size_t>(language)];
}

} // namespace vistrane
