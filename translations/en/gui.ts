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
        <translation>Orvane VUV ar Uvu Duriravuv</translation>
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
        <source>Do you want to open the folder?</source>
        <translation>Do you want to open the folder?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Fonts not embedded in these files were drawn with substitutes:</source>
        <translation>Fonts not embedded in these files were drawn with substitutes:</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>These files were not converted:</translation>
    </message>
    <message>
        <source>Notes on the images of these files:</source>
        <translation>Notes on the images of these files:</translation>
    </message>
    <message>
        <source>Conversion Complete</source>
        <translation>Conversion Complete</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this report again</source>
        <translation>&amp;Don&apos;t show this report again</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>&amp;Open Folder</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>Conversion Stopped</translation>
    </message>
</context>
<context>
    <name>DestinationPanel</name>
    <message>
        <source>&amp;Destination Folder:</source>
        <translation>&amp;Destination Folder:</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>Choose the destination folder</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>Open the destination folder</source>
        <translation>Open the destination folder</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Save the images in the folder of each PDF file instead of the destination folder</source>
        <translation>Save the images in the folder of each PDF file instead of the destination folder</translation>
    </message>
    <message>
        <source>Save &amp;in same folder</source>
        <translation>Save &amp;in same folder</translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation>Select the destination folder</translation>
    </message>
    <message>
        <source>The destination folder does not exist.</source>
        <translation>The destination folder does not exist.</translation>
    </message>
    <message>
        <source>The folder could not be opened: </source>
        <translation>The folder could not be opened: </translation>
    </message>
</context>
<context>
    <name>ExistingImageDialog</name>
    <message>
        <source>The file already exists</source>
        <translation>The file already exists</translation>
    </message>
    <message>
        <source>&amp;Apply to all</source>
        <translation>&amp;Apply to all</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rename</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>&amp;Overwrite</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>&amp;Skip</translation>
    </message>
    <message>
        <source>Image Already Exists</source>
        <translation>Image Already Exists</translation>
    </message>
    <message>
        <source>S&amp;top Conversion</source>
        <translation>S&amp;top Conversion</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Loading PDF files, please wait...</source>
        <translation>Loading PDF files, please wait...</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>PDF files to convert</source>
        <translation>PDF files to convert</translation>
    </message>
</context>
<context>
    <name>FileListView</name>
    <message>
        <source>Drop PDF files or folders here, or use Add</source>
        <translation>Drop PDF files or folders here, or use Add</translation>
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
        <translation>&amp;Include sub-directory</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;New Folder</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Folders</translation>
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
        <translation>Orvane VUV ar Uvu Duriravuv</translation>
    </message>
    <message>
        <source>The PDF file no longer exists.</source>
        <translation>The PDF file no longer exists.</translation>
    </message>
    <message>
        <source>The PDF file could not be opened. Make sure a PDF viewer is installed.</source>
        <translation>The PDF file could not be opened. Make sure a PDF viewer is installed.</translation>
    </message>
    <message>
        <source>The folder of this PDF file no longer exists.</source>
        <translation>The folder of this PDF file no longer exists.</translation>
    </message>
    <message>
        <source>The program data file (data/const.dat) is missing or damaged. Please reinstall the program.</source>
        <translation>The program data file (data/const.dat) is missing or damaged. Please reinstall the program.</translation>
    </message>
    <message>
        <source>The web page could not be opened: </source>
        <translation>The web page could not be opened: </translation>
    </message>
    <message>
        <source>The file list is empty. Please add PDF files first.</source>
        <translation>The file list is empty. Please add PDF files first.</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>Converting...</translation>
    </message>
    <message>
        <source>Please specify a destination folder for the images.</source>
        <translation>Please specify a destination folder for the images.</translation>
    </message>
    <message>
        <source>Cannot write to the destination folder: access is denied. Please choose another folder.</source>
        <translation>Cannot write to the destination folder: access is denied. Please choose another folder.</translation>
    </message>
    <message>
        <source>The destination folder does not exist. Do you want to create it?</source>
        <translation>The destination folder does not exist. Do you want to create it?</translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check the path and your permissions, or choose another folder.</source>
        <translation>The destination folder could not be created. Check the path and your permissions, or choose another folder.</translation>
    </message>
    <message>
        <source>A PDF file in the list no longer exists and will be skipped. Skip any other missing files without asking?</source>
        <translation>A PDF file in the list no longer exists and will be skipped. Skip any other missing files without asking?</translation>
    </message>
    <message>
        <source> PDF file(s) converted successfully.</source>
        <translation> PDF file(s) converted successfully.</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>Convert the listed PDF files to images (Ctrl+Return)</source>
        <translation>Convert the listed PDF files to images (Ctrl+Return)</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convert</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>Remove A&amp;ll</translation>
    </message>
    <message>
        <source>Submit &amp;Feedback</source>
        <translation>Submit &amp;Feedback</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>Home &amp;Page</translation>
    </message>
    <message>
        <source>Open &amp;PDF File</source>
        <translation>Open &amp;PDF File</translation>
    </message>
    <message>
        <source>Open PDF F&amp;older</source>
        <translation>Open PDF F&amp;older</translation>
    </message>
    <message>
        <source>The folder could not be opened: </source>
        <translation>The folder could not be opened: </translation>
    </message>
    <message>
        <source>Choose Pa&amp;ges...</source>
        <translation>Choose Pa&amp;ges...</translation>
    </message>
    <message>
        <source>The pages of this PDF file could not be read.</source>
        <translation>The pages of this PDF file could not be read.</translation>
    </message>
    <message numerus="yes">
        <source>%n existing image(s) kept.</source>
        <translation>
            <numerusform>%n existing image kept.</numerusform>
            <numerusform>%n existing images kept.</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t load program data.
Check file &quot;%1&quot; exists.</source>
        <translation>Can&apos;t load program data.
Check file &quot;%1&quot; exists.</translation>
    </message>
    <message>
        <source>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.</source>
        <translation>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.</translation>
    </message>
    <message>
        <source>Add PDF files to the list</source>
        <translation>Add PDF files to the list</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>Remove the selected files from the list</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Con&amp;vert</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>S&amp;kin</source>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>&amp;Add Files...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>Add &amp;Folder...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Stop...</source>
        <translation>&amp;Stop...</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>Sil&amp;ver</source>
        <translation>Sil&amp;ver</translation>
    </message>
    <message>
        <source>Show &amp;Report After Conversion</source>
        <translation>Show &amp;Report After Conversion</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf *.PDF)</source>
        <translation>PDF files (*.pdf *.PDF)</translation>
    </message>
    <message numerus="yes">
        <source>%1: &quot;%2&quot; names no page of this file, which has %n page(s).</source>
        <translation>
            <numerusform>%1: &quot;%2&quot; names no page of this file, which has %n page.</numerusform>
            <numerusform>%1: &quot;%2&quot; names no page of this file, which has %n pages.</numerusform>
        </translation>
    </message>
    <message>
        <source>its page tree states a wrong page count; pages it holds: %1</source>
        <translation>its page tree states a wrong page count; pages it holds: %1</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>&amp;Create</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Skip &amp;Without Asking</source>
        <translation>Skip &amp;Without Asking</translation>
    </message>
    <message>
        <source>&amp;Ask Each Time</source>
        <translation>&amp;Ask Each Time</translation>
    </message>
    <message>
        <source>The conversion was stopped at an existing image: %1</source>
        <translation>The conversion was stopped at an existing image: %1</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>The conversion was stopped.</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n PDF file(s) converted, </source>
        <translation>
            <numerusform>%1 of %n PDF file converted, </numerusform>
            <numerusform>%1 of %n PDF files converted, </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) written.</source>
        <translation>
            <numerusform>%n image written.</numerusform>
            <numerusform>%n images written.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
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
        <source>&amp;Abort</source>
        <translation>&amp;Abort</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignore</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;o to All</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Yes to &amp;All</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>OutputOptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>For&amp;mat:</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>&amp;Quality:</translation>
    </message>
    <message>
        <source>JPG image quality: higher values give better images and larger files</source>
        <translation>JPG image quality: higher values give better images and larger files</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>JPG quality</translation>
    </message>
    <message>
        <source>Anti-aliased text and line art; off gives the exact, unsmoothed shapes</source>
        <translation>Anti-aliased text and line art; off gives the exact, unsmoothed shapes</translation>
    </message>
    <message>
        <source>Smooth te&amp;xt and lines</source>
        <translation>Smooth te&amp;xt and lines</translation>
    </message>
    <message>
        <source>Shades of gray instead of color</source>
        <translation>Shades of gray instead of color</translation>
    </message>
    <message>
        <source>Gra&amp;yscale</source>
        <translation>Gra&amp;yscale</translation>
    </message>
    <message>
        <source>Color PNG only: no white behind the page</source>
        <translation>Color PNG only: no white behind the page</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>&amp;Transparent background</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Size the images by resolution</source>
        <translation>Size the images by resolution</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>Resol&amp;ution:</translation>
    </message>
    <message>
        <source>Resolution of the images in dots per inch (dpi)</source>
        <translation>Resolution of the images in dots per inch (dpi)</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>Resolution in dpi</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Fit each page into a width and height in pixels</source>
        <translation>Fit each page into a width and height in pixels</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>Si&amp;ze:</translation>
    </message>
    <message>
        <source>Largest width of the images in pixels; - leaves the width free</source>
        <translation>Largest width of the images in pixels; - leaves the width free</translation>
    </message>
    <message>
        <source>Largest width in pixels</source>
        <translation>Largest width in pixels</translation>
    </message>
    <message>
        <source>Largest height of the images in pixels; - leaves the height free</source>
        <translation>Largest height of the images in pixels; - leaves the height free</translation>
    </message>
    <message>
        <source>Largest height in pixels</source>
        <translation>Largest height in pixels</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>&amp;Names:</translation>
    </message>
    <message>
        <source>Image names: {name} is the PDF&apos;s name, {page} the page number, {page:3} the number with 3 digits</source>
        <translation>Image names: {name} is the PDF&apos;s name, {page} the page number, {page:3} the number with 3 digits</translation>
    </message>
    <message>
        <source>Page time &amp;limit:</source>
        <translation>Page time &amp;limit:</translation>
    </message>
    <message>
        <source>A page that takes longer than this fails with &quot;timed out&quot;; None waits as long as it takes</source>
        <translation>A page that takes longer than this fails with &quot;timed out&quot;; None waits as long as it takes</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source> s</source>
        <translation> s</translation>
    </message>
    <message>
        <source>The resolution must be a number from %1 to %2 dpi.</source>
        <translation>The resolution must be a number from %1 to %2 dpi.</translation>
    </message>
    <message>
        <source>document</source>
        <translation>document</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>Example: %1</translation>
    </message>
    <message>
        <source>Compression of TIFF images; every TIFF reader reads all four</source>
        <translation>Compression of TIFF images; every TIFF reader reads all four</translation>
    </message>
    <message>
        <source>One TIFF file per PDF holding all its selected pages</source>
        <translation>One TIFF file per PDF holding all its selected pages</translation>
    </message>
    <message>
        <source>1-bit black-and-white images (PNG, TIF, BMP)</source>
        <translation>1-bit black-and-white images (PNG, TIF, BMP)</translation>
    </message>
    <message>
        <source>&amp;1-bit</source>
        <translation>&amp;1-bit</translation>
    </message>
    <message>
        <source>Compr&amp;ession:</source>
        <translation>Compr&amp;ession:</translation>
    </message>
    <message>
        <source>Multi-&amp;page</source>
        <translation>Multi-&amp;page</translation>
    </message>
    <message>
        <source>Page area:</source>
        <translation>Page area:</translation>
    </message>
    <message>
        <source>Which area of each page the image shows: the crop box is what PDF viewers show, the media box the whole sheet with its margins; a page without a trim, bleed or art box gives its crop box</source>
        <translation>Which area of each page the image shows: the crop box is what PDF viewers show, the media box the whole sheet with its margins; a page without a trim, bleed or art box gives its crop box</translation>
    </message>
    <message>
        <source>Annotations:</source>
        <translation>Annotations:</translation>
    </message>
    <message>
        <source>Comments, highlights, notes and form fields: as a PDF viewer shows them, only those marked for printing, or none (poppler always draws them as on screen)</source>
        <translation>Comments, highlights, notes and form fields: as a PDF viewer shows them, only those marked for printing, or none (poppler always draws them as on screen)</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>Renderer:</translation>
    </message>
    <message>
        <source>Automatic draws with Ghostscript and hands a page it cannot draw cleanly to its older PDF reader, then to poppler; the others use that renderer alone</source>
        <translation>Automatic draws with Ghostscript and hands a page it cannot draw cleanly to its older PDF reader, then to poppler; the others use that renderer alone</translation>
    </message>
    <message>
        <source>Trim box</source>
        <translation>Trim box</translation>
    </message>
    <message>
        <source>Bleed box</source>
        <translation>Bleed box</translation>
    </message>
    <message>
        <source>Art box</source>
        <translation>Art box</translation>
    </message>
    <message>
        <source>As on screen</source>
        <translation>As on screen</translation>
    </message>
    <message>
        <source>None</source>
        <comment>annotations</comment>
        <translation>None</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Crop box</source>
        <translation>Crop box</translation>
    </message>
    <message>
        <source>Media box</source>
        <translation>Media box</translation>
    </message>
    <message>
        <source>For printing</source>
        <translation>For printing</translation>
    </message>
    <message>
        <source>Ghostscript</source>
        <translation>Ghostscript</translation>
    </message>
    <message>
        <source>Poppler</source>
        <translation>Poppler</translation>
    </message>
</context>
<context>
    <name>PagePickerDialog</name>
    <message>
        <source>Choose Pages</source>
        <translation>Choose Pages</translation>
    </message>
    <message>
        <source>Click a page to select it; Shift+click selects a run of pages, Ctrl+click adds or removes one page.</source>
        <translation>Click a page to select it; Shift+click selects a run of pages, Ctrl+click adds or removes one page.</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Select &amp;None</translation>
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
        <source>Selected pages: %1 of %2</source>
        <translation>Selected pages: %1 of %2</translation>
    </message>
    <message>
        <source>Pages of the file</source>
        <translation>Pages of the file</translation>
    </message>
</context>
<context>
    <name>PageSelectionPanel</name>
    <message>
        <source>Selected Pages</source>
        <translation>Selected Pages</translation>
    </message>
    <message>
        <source>All &amp;Pages</source>
        <translation>All &amp;Pages</translation>
    </message>
    <message>
        <source>Pag&amp;e</source>
        <translation>Pag&amp;e</translation>
    </message>
    <message>
        <source>Pages to convert: numbers separated by commas and ranges, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last</source>
        <translation>Pages to convert: numbers separated by commas and ranges, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last</translation>
    </message>
    <message>
        <source>Pages to convert</source>
        <translation>Pages to convert</translation>
    </message>
    <message>
        <source>Choose the pages of the selected file from their thumbnails</source>
        <translation>Choose the pages of the selected file from their thumbnails</translation>
    </message>
    <message>
        <source>Pa&amp;ges...</source>
        <translation>Pa&amp;ges...</translation>
    </message>
    <message>
        <source>List pages (e.g. 3, 5, 7) or ranges (2-7, 4-, last)</source>
        <translation>List pages (e.g. 3, 5, 7) or ranges (2-7, 4-, last)</translation>
    </message>
</context>
<context>
    <name>PageThumbnailModel</name>
    <message>
        <source>Page %1</source>
        <translation>Page %1</translation>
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
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Wrong password. Try again.</translation>
    </message>
    <message>
        <source>Leave out this file and every further protected file of this add, without asking</source>
        <translation>Leave out this file and every further protected file of this add, without asking</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>Skip All</translation>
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
        <translation>Are you sure you want to stop the conversion?</translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>Converting %1</translation>
    </message>
    <message>
        <source>Converting %1, page %2 of %3</source>
        <translation>Converting %1, page %2 of %3</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Continue</translation>
    </message>
</context>
<context>
    <name>RejectedFilesDialog</name>
    <message>
        <source>File name</source>
        <translation>File name</translation>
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
        <source>Files not added</source>
        <translation>Files not added</translation>
    </message>
    <message>
        <source>Files Not Added</source>
        <translation>Files Not Added</translation>
    </message>
    <message>
        <source>These PDF files could not be added:</source>
        <translation>These PDF files could not be added:</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>File not found</translation>
    </message>
    <message>
        <source>No pages</source>
        <translation>No pages</translation>
    </message>
    <message>
        <source>No password given</source>
        <translation>No password given</translation>
    </message>
    <message>
        <source>Skipped (password)</source>
        <translation>Skipped (password)</translation>
    </message>
    <message>
        <source>This PDF file could not be added:</source>
        <translation>This PDF file could not be added:</translation>
    </message>
</context>
</TS>
