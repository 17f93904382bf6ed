// SPDX-License-Identifier: MIT
#include "file_problems.h"

#include "text_table.h"

#include <cerrno>
#include <system_error>

namespace vistrane {
namespace {

constexpr auto kTexts = textTable<FileProblem, kFileProblemCount>({
    {FileProblem::NoSpace, translations("No space left on device", "Plus d'espace disponible sur le périphérique",
                                        "No queda espacio en el dispositivo", "Spazio esaurito sul dispositivo",
                                        "Kein Platz mehr auf dem Gerät", "Sem espaço livre no dispositivo")},
    {FileProblem::QuotaExceeded,
     translations("Disk quota exceeded", "Quota de disque dépassé", "Cuota de disco superada",
                  "Quota del disco superata", "Festplattenkontingent überschritten", "Quota de disco excedida")},
    {FileProblem::TooLarge, translations("File too large", "Fichier trop volumineux", "Archivo demasiado grande",
                                         "File troppo grande", "Datei zu groß", "Ficheiro demasiado grande")},
    {FileProblem::ReadOnly, translations("Read-only file system", "Système de fichiers en lecture seule",
                                         "Sistema de archivos de solo lectura", "File system di sola lettura",
                                         "Dateisystem nur lesbar", "Sistema de ficheiros só de leitura")},
    {FileProblem::Denied, translations("Permission denied", "Permission refusée", "Permiso denegado", "Permesso negato",
                                       "Keine Berechtigung", "Permissão negada")},
    {FileProblem::Missing, translations("No such file or directory", "Aucun fichier ou dossier de ce nom",
                                        "No existe el archivo o la carpeta", "File o cartella inesistente",
                                        "Datei oder Ordner nicht gefunden", "Ficheiro ou pasta inexistente")},
    {FileProblem::NotADirectory, translations("Not a directory", "N'est pas un dossier", "No es una carpeta",
                                              "Non è una cartella", "Ist kein Ordner", "Não é uma pasta")},
    {FileProblem::IsADirectory, translations("Is a directory", "Est un dossier", "Es una carpeta", "È una cartella",
                                             "Ist ein Ordner", "É uma pasta")},
    {FileProblem::NotRegularFile,
     translations("Not a regular file (a device, a FIFO, a socket or a directory)",
                  "N'est pas un fichier ordinaire (un périphérique, un FIFO, un socket ou un dossier)",
                  "No es un archivo normal (un dispositivo, un FIFO, un socket o una carpeta)",
                  "Non è un file normale (un dispositivo, un FIFO, un socket o una cartella)",
                  "Keine gewöhnliche Datei (ein Gerät, ein FIFO, ein Socket oder ein Ordner)",
                  "Não é um ficheiro normal (um dispositivo, um FIFO, um socket ou uma pasta)")},
    {FileProblem::LinkLoop,
     translations("Too many levels of symbolic links", "Trop de niveaux de liens symboliques",
                  "Demasiados niveles de enlaces simbólicos", "Troppi livelli di collegamenti simbolici",
                  "Zu viele Ebenen symbolischer Verknüpfungen", "Demasiados níveis de ligações simbólicas")},
    {FileProblem::NameTooLong,
     translations("File name too long", "Nom de fichier trop long", "Nombre de archivo demasiado largo",
                  "Nome del file troppo lungo", "Dateiname zu lang", "Nome de ficheiro demasiado longo")},
    {FileProblem::InputOutput, translations("Input/output error", "Erreur d'entrée/sortie", "Error de entrada/salida",
                                            "Errore di input/output", "Ein-/Ausgabefehler", "Erro de entrada/saída")},
    {FileProblem::Other, translations("", "", "", "", "", "")},
});

} // namespace

FileProblem fileProblemOf(int error, int notRegularFile) {
    if (error == notRegularFile) return FileProblem::NotRegularFile;
    switch (error) {
    case ENOSPC: return FileProblem::NoSpace;
    case EDQUOT: return FileProblem::QuotaExceeded;
    case EFBIG: return FileProblem::TooLarge;
    case EROFS: return FileProblem::ReadOnly;
    case EACCES:
    case EPERM: return FileProblem::Denied;
    case ENOENT: return FileProblem::Missing;
    case ENOTDIR: return FileProblem::NotADirectory;
    case EISDIR: return FileProblem::IsADirectory;
    case ELOOP: return FileProblem::LinkLoop;
    case ENAMETOOLONG: return FileProblem::NameTooLong;
    case EIO: return FileProblem::InputOutput;
    default: return FileProblem::Other;
    }
}

std::string fileProblemText(Language language, int error, int notRegularFile) {
    const FileProblem problem = fileProblemOf(error, notRegularFile);
    if (problem == FileProblem::Other) return std::generic_category().message(error);
    return std::string(textOf(kTexts, problem, language));
}

} // namespace vistrane
