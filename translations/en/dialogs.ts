<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>TFormAboutDlg</name>
    <message>
        <source>Homepage:</source>
        <translation>Homepage:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Support:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>About </source>
        <translation>About </translation>
    </message>
    <message>
        <source>Version </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>(Build </source>
        <translation>(Build </translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TSameNameMsgDlg</name>
    <message>
        <source>Such A File Already Exists</source>
        <translation>Such A File Already Exists</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>Apply to all</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TconvertCompletedDlg</name>
    <message>
        <source>Convertion Is Completed</source>
        <translation>Convertion Is Completed</translation>
    </message>
    <message>
        <source>Do you want to open the folder?</source>
        <translation>Do you want to open the folder?</translation>
    </message>
    <message>
        <source>Don&apos;t show when conversion completed</source>
        <translation>Don&apos;t show when conversion completed</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TimageExistDlg</name>
    <message>
        <source>Can&apos;t Add These PDFs</source>
        <translation>Can&apos;t Add These PDFs</translation>
    </message>
    <message>
        <source>Can&apos;t add these PDF to PDF list.</source>
        <translation>Can&apos;t add these PDF to PDF list.</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Existing pdf</source>
        <translation>Existing pdf</translation>
    </message>
    <message>
        <source>Invalid pdf</source>
        <translation>Invalid pdf</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Can&apos;t add this pdf to pdf list.</source>
        <translation>Can&apos;t add this pdf to pdf list.</translation>
    </message>
</context>
<context>
    <name>TprocessDlg</name>
    <message>
        <source>Converting...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TselectFolderDlg</name>
    <message>
        <source>Select A Folder</source>
        <translation>Select A Folder</translation>
    </message>
    <message>
        <source>Include sub-directory</source>
        <translation>Include sub-directory</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>New Folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
</TS>
