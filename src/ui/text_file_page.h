#pragma once

#include <QString>

#include <optional>

namespace vrax {

class LineDocument;

// The path of the file called `name` in `folder` (which ends in a separator), matched without
// regard to case as the program's files always have been; `folder` + `name` when none matches.
QString fileInFolder(const QString& folder, const QString& name);

// The whole content of a text file, read as the main window reads the preamble (Latin-1, at most
// TextFileCap bytes); nothing, with the reason in plain words in `problem`, when it cannot be read.
std::optional<QString> readTextFile(const QString& path, QString& problem);

// The printed page of a text file: two empty lines, then the text followed by a line break.
void printTextFilePage(LineDocument& document, const QString& text);

} // namespace vrax
