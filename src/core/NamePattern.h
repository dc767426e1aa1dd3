#pragma once

#include <QString>

// The name of each page's image, without folder and extension: `{name}` (the PDF's name without
// its extension), `{page}` (the page number) and `{page:N}` (the page number zero-padded to N
// digits, N from 1 to 9); any other text is taken as it stands.
namespace NamePattern
{
// Gives today's names: report_3.
inline const QString kDefault = QStringLiteral("{name}_{page}");

enum class Error {
    None,
    Empty,        // nothing to build a name from
    NoPageToken,  // every page of a file would get the same name
    Separator,    // a '/' would put images in other folders
    UnknownToken, // a '{...}' that is not one of the tokens, or a '{' or '}' left open
};

// Whether `pattern` can name images; `badToken`, when given, receives the offending token.
Error check(const QString& pattern, QString* badToken = nullptr);
// A plain sentence for an error, translated.
QString errorText(Error error, const QString& badToken = QString());

// The name for page `page` of the PDF named `name` (no extension). `pattern` must pass check();
// an empty one means kDefault.
QString apply(const QString& pattern, const QString& name, int page);
} // namespace NamePattern
