<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<!-- Kept by hand: the language name, the message catalogue (identifier as source) and the
     message-box captions. update_translations does not touch this file. -->
<context>
    <name>Language</name>
    <message>
        <source>LanguageName</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>InvalidDataMsg</source>
        <translation>The program data file (data/const.dat) is missing or damaged. Please reinstall the program.</translation>
    </message>
    <message>
        <source>SelectFolderMsg</source>
        <translation>Select the destination folder</translation>
    </message>
    <message>
        <source>LoadPDFFileMsg</source>
        <translation>Loading PDF files, please wait...</translation>
    </message>
    <message>
        <source>DestFolderNotExistMsg</source>
        <translation>The destination folder does not exist.</translation>
    </message>
    <message>
        <source>SpecifiedFolderEmptyMsg</source>
        <translation>Please specify a destination folder for the images.</translation>
    </message>
    <message>
        <source>AccessDeniedMsg</source>
        <translation>Cannot write to the destination folder: access is denied. Please choose another folder.</translation>
    </message>
    <message>
        <source>DestFolderNotEACMsg</source>
        <translation>The destination folder does not exist. Do you want to create it?</translation>
    </message>
    <message>
        <source>FailToCreateFolder</source>
        <translation>The destination folder could not be created. Check the path and your permissions, or choose another folder.</translation>
    </message>
    <message>
        <source>TitleMsg</source>
        <translation>Orvane VUV ar Uvu Duriravuv</translation>
    </message>
    <message>
        <source>ConvertedMsg</source>
        <translation> PDF file(s) converted successfully.</translation>
    </message>
    <message>
        <source>InvalidRangeMsg</source>
        <translation>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7 or 2-7.</translation>
    </message>
    <message>
        <source>CanotOpenUrlMsg</source>
        <translation>The web page could not be opened: </translation>
    </message>
    <message>
        <source>FileListEmptyMsg</source>
        <translation>The file list is empty. Please add PDF files first.</translation>
    </message>
    <message>
        <source>ConvertingMsg</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>SourceFileNotExistMsg</source>
        <translation>A PDF file in the list no longer exists and will be skipped. Skip any other missing files without asking?</translation>
    </message>
    <message>
        <source>FailtToOpenPDFMsg</source>
        <translation>The PDF file could not be opened. Make sure a PDF viewer is installed.</translation>
    </message>
    <message>
        <source>PDFFileNotExistMsg</source>
        <translation>The PDF file no longer exists.</translation>
    </message>
    <message>
        <source>PDFFolderNotExistMsg</source>
        <translation>The folder of this PDF file no longer exists.</translation>
    </message>
    <message>
        <source>PasswordTitleMsg</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>PasswordContentMsg</source>
        <translation>Please enter the password of </translation>
    </message>
    <message>
        <source>BeSureStopConvert</source>
        <translation>Are you sure you want to stop the conversion?</translation>
    </message>
    <message>
        <source>lng_MsgDlgWarning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>lng_MsgDlgError</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>lng_MsgDlgInformation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>lng_MsgDlgConfirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>lng_MsgBtnYes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>lng_MsgBtnNo</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>lng_MsgBtnOK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>lng_MsgBtnCancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>lng_MsgBtnAbort</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>lng_MsgBtnRetry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>lng_MsgBtnIgnore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>lng_MsgBtnAll</source>
        <translation>&amp;All</translation>
    </message>
    <message>
        <source>lng_MsgBtnNoToAll</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>lng_MsgBtnYesToAll</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>lng_MsgBtnHelp</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>lng_MsgBtnClose</source>
        <translation>&amp;Close</translation>
    </message>
</context>
</TS>
