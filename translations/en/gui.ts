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
        <source> (Build </source>
        <translation> (Build </translation>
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
        <source>Conversion Is Completed</source>
        <translation>Conversion Is Completed</translation>
    </message>
    <message>
        <source>Do you want to open the folder?</source>
        <translation>Do you want to open the folder?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show when conversion completed</source>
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
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Apply to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderPickerDialog</name>
    <message>
        <source>Select A Folder</source>
        <translation>Select A Folder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Include sub-directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Selected Pages</source>
        <translation>Selected Pages</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>All Pages</translation>
    </message>
    <message>
        <source>List pages (e.g. 3, 5, 7) or specify a range (2-7)</source>
        <translation>List pages (e.g. 3, 5, 7) or specify a range (2-7)</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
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
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All &amp;Pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pag&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pages to convert: numbers separated by commas and ranges, e.g. 3, 5, 7 or 2-7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re&amp;solution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution of the images in dots per inch (dpi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPG image quality: higher values give better images and larger files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Destination Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert the listed PDF files to images (Ctrl+Return)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the images in the folder of each PDF file instead of the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sa&amp;ve in same folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose &amp;Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Always show conversion completed dialog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Submit &amp;Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;PDF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open PDF F&amp;older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder could not be opened: </source>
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
        <source>Can&apos;t add these PDFs to PDF list.</source>
        <translation>Can&apos;t add these PDFs to PDF list.</translation>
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
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Existing PDF</source>
        <translation>Existing PDF</translation>
    </message>
    <message>
        <source>Invalid PDF</source>
        <translation>Invalid PDF</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>Invalid password</translation>
    </message>
    <message>
        <source>Can&apos;t add this PDF to PDF list.</source>
        <translation>Can&apos;t add this PDF to PDF list.</translation>
    </message>
</context>
</TS>
