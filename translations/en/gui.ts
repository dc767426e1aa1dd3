<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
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
    <message>
        <source>Orvane VUV ar Uvu Duriravuv</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>An unknown error occurred.</translation>
    </message>
</context>
<context>
    <name>CompletionDialog</name>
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
    <name>ExistingImageDialog</name>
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
    <name>FolderPickerDialog</name>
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
<context>
    <name>MainWindow</name>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Selected Pages</source>
        <translation>Selected Pages</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>All Pages</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>List pages(e.g. 3, 5, 7)  or specify a  range
 (2-7)</source>
        <translation>List pages(e.g. 3, 5, 7)  or specify a  range
 (2-7)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolution:</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Quality:</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Destination Folder:</source>
        <translation>Destination Folder:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Save in same folder</source>
        <translation>Save in same folder</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Add Folder</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remove All</translation>
    </message>
    <message>
        <source>Choose Skin</source>
        <translation>Choose Skin</translation>
    </message>
    <message>
        <source>Always show conversion completed dialog</source>
        <translation>Always show conversion completed dialog</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Submit FeedBack</source>
        <translation>Submit FeedBack</translation>
    </message>
    <message>
        <source>Home Page</source>
        <translation>Home Page</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Add Forlder</source>
        <translation>Add Forlder</translation>
    </message>
    <message>
        <source>Open PDF File</source>
        <translation>Open PDF File</translation>
    </message>
    <message>
        <source>Open PDF Folder</source>
        <translation>Open PDF Folder</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>File Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>Total Pages</translation>
    </message>
    <message>
        <source>Orvane VUV ar Uvu Duriravuv</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PDF file could not be opened. Make sure a PDF viewer is installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder of this PDF file no longer exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7 or 2-7.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The program data file (data/const.dat) is missing or damaged. Please reinstall the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web page could not be opened: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading PDF files, please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file list is empty. Please add PDF files first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation type="unfinished">Converting...</translation>
    </message>
    <message>
        <source>Please specify a destination folder for the images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write to the destination folder: access is denied. Please choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder does not exist. Do you want to create it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check the path and your permissions, or choose another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A PDF file in the list no longer exists and will be skipped. Skip any other missing files without asking?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> PDF file(s) converted successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The destination folder does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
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
    <name>ProgressDialog</name>
    <message>
        <source>Converting...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the conversion?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RejectedFilesDialog</name>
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
</TS>
