/*
 * Holds the program's message texts as global strings, plus a table that pairs each string with
 * its identifier. The CATALOGUE_ENTRY macro builds each identifier from the variable's own
 * spelling. LoadMessageCatalogue walks the table and asks the LanguageManager singleton for each
 * identifier's text. ClearMessageCatalogue empties the texts, and MessageCatalogueBegin/End expose
 * the table for checks over the whole catalogue. Every string starts empty, so loading must come
 * before any text is shown.
 */
#include "MessageCatalogue.h"

#include "LanguageManager.h"

#include <iterator>

// Each text is default-constructed empty and changes only through the table below. A new message
// needs both a variable here and a row in g_catalogue, or it is never loaded or cleared.
QString InvalidDataMsg;
QString SelectFolderMsg;
QString LoadPDFFileMsg;
QString DestFolderNotExistMsg;
QString SpecifiedFolderEmptyMsg;
QString AccessDeniedMsg;
QString DestFolderNotEACMsg;
QString FailToCreateFolder;
QString TitleMsg;
QString ConvertedMsg;
QString InvalidRangeMsg;
QString CanotOpenUrlMsg;
QString FileListEmptyMsg;
QString ConvertingMsg;
QString SourceFileNotExistMsg;
QString FailtToOpenPDFMsg;
QString PDFFileNotExistMsg;
QString PDFFolderNotExistMsg;
QString PasswordTitleMsg;
QString PasswordContentMsg;
QString BeSureStopConvert;

namespace {
// The identifiers are the keys in the language files, so they are spelled as the variables.
#define CATALOGUE_ENTRY(name) {#name, &name}
// The key looked up is the variable's name exactly, so renaming a variable also changes the key
// its text is read from.
const MessageCatalogueEntry g_catalogue[] = {
    CATALOGUE_ENTRY(InvalidDataMsg),
    CATALOGUE_ENTRY(SelectFolderMsg),
    CATALOGUE_ENTRY(LoadPDFFileMsg),
    CATALOGUE_ENTRY(DestFolderNotExistMsg),
    CATALOGUE_ENTRY(SpecifiedFolderEmptyMsg),
    CATALOGUE_ENTRY(AccessDeniedMsg),
    CATALOGUE_ENTRY(DestFolderNotEACMsg),
    CATALOGUE_ENTRY(FailToCreateFolder),
    CATALOGUE_ENTRY(TitleMsg),
    CATALOGUE_ENTRY(ConvertedMsg),
    CATALOGUE_ENTRY(InvalidRangeMsg),
    CATALOGUE_ENTRY(CanotOpenUrlMsg),
    CATALOGUE_ENTRY(FileListEmptyMsg),
    CATALOGUE_ENTRY(ConvertingMsg),
    CATALOGUE_ENTRY(SourceFileNotExistMsg),
    CATALOGUE_ENTRY(FailtToOpenPDFMsg),
    CATALOGUE_ENTRY(PDFFileNotExistMsg),
    CATALOGUE_ENTRY(PDFFolderNotExistMsg),
    CATALOGUE_ENTRY(PasswordTitleMsg),
    CATALOGUE_ENTRY(PasswordContentMsg),
    CATALOGUE_ENTRY(BeSureStopConvert),
};
#undef CATALOGUE_ENTRY
} // namespace

void LoadMessageCatalogue()
{
    const LanguageManager& manager = LanguageManager::instance();
    // Loading again overwrites every text, so switching language needs no clear first.
    for (const MessageCatalogueEntry& entry : g_catalogue)
        *entry.text = manager.text(QString::fromLatin1(entry.id), QString());
}

void ClearMessageCatalogue()
{
    for (const MessageCatalogueEntry& entry : g_catalogue)
        entry.text->clear();
}

const MessageCatalogueEntry* MessageCatalogueBegin()
{
    return std::begin(g_catalogue);
}

const MessageCatalogueEntry* MessageCatalogueEnd()
{
    return std::end(g_catalogue);
}
