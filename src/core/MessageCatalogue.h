#pragma once

#include <QString>

// The message catalogue: one text per message identifier, in the active language. Every text is
// empty until a language has been loaded; the program holds no built-in wording for them.
// Read on the GUI thread only.
extern QString InvalidDataMsg;
extern QString SelectFolderMsg;
extern QString LoadPDFFileMsg;
extern QString DestFolderNotExistMsg;
extern QString SpecifiedFolderEmptyMsg;
extern QString AccessDeniedMsg;
extern QString DestFolderNotEACMsg;
extern QString FailToCreateFolder;
extern QString TitleMsg;
extern QString ConvertedMsg;
extern QString InvalidRangeMsg;
extern QString CanotOpenUrlMsg;
extern QString FileListEmptyMsg;
extern QString ConvertingMsg;
extern QString SourceFileNotExistMsg;
extern QString FailtToOpenPDFMsg;
extern QString PDFFileNotExistMsg;
extern QString PDFFolderNotExistMsg;
extern QString PasswordTitleMsg;
extern QString PasswordContentMsg;
extern QString BeSureStopConvert;

// Fills every catalogue text from the active language (text(identifier, "")); an identifier
// the language lacks becomes empty.
void LoadMessageCatalogue();
// Empties every catalogue text (program end).
void ClearMessageCatalogue();

// The catalogue identifiers, in catalogue order, each with the text it fills; for checks over the
// whole catalogue (completeness of a language, tests).
struct MessageCatalogueEntry
{
    const char* id;
    QString* text;
};
const MessageCatalogueEntry* MessageCatalogueBegin();
const MessageCatalogueEntry* MessageCatalogueEnd();
