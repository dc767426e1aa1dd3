<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Gray images instead of colour.</source>
        <translation>Gray images instead of colour.</translation>
    </message>
    <message>
        <source>PNG only: a transparent background instead of white (colour images).</source>
        <translation>PNG only: a transparent background instead of white (colour images).</translation>
    </message>
    <message>
        <source>Fit each page into this width in pixels, keeping its proportions (with --height: into that box); replaces --dpi.</source>
        <translation>Fit each page into this width in pixels, keeping its proportions (with --height: into that box); replaces --dpi.</translation>
    </message>
    <message>
        <source>Fit each page into this height in pixels, keeping its proportions; replaces --dpi.</source>
        <translation>Fit each page into this height in pixels, keeping its proportions; replaces --dpi.</translation>
    </message>
    <message>
        <source>Image names: {name} (the PDF&apos;s name), {page}, {page:N} (page number zero-padded to N digits) and any text (default {name}_{page}).</source>
        <translation>Image names: {name} (the PDF&apos;s name), {page}, {page:N} (page number zero-padded to N digits) and any text (default {name}_{page}).</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use a whole number of pixels from 1 to %3</source>
        <translation>invalid --%1 &quot;%2&quot;: use a whole number of pixels from 1 to %3</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 given more than once</translation>
    </message>
    <message>
        <source>--transparent needs --format png</source>
        <translation>--transparent needs --format png</translation>
    </message>
    <message>
        <source>--gray and --transparent cannot be combined: transparent images are in colour</source>
        <translation>--gray and --transparent cannot be combined: transparent images are in colour</translation>
    </message>
    <message>
        <source>--dpi cannot be combined with --width or --height</source>
        <translation>--dpi cannot be combined with --width or --height</translation>
    </message>
    <message>
        <source>invalid --name-pattern &quot;%1&quot;: %2</source>
        <translation>invalid --name-pattern &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>1-bit black-and-white images (png, tif: CCITT G4, bmp; not jpg).</source>
        <translation>1-bit black-and-white images (png, tif: CCITT G4, bmp; not jpg).</translation>
    </message>
    <message>
        <source>TIFF compression: deflate (default), lzw, packbits or none (tif only).</source>
        <translation>TIFF compression: deflate (default), lzw, packbits or none (tif only).</translation>
    </message>
    <message>
        <source>One TIFF per PDF, named after it, holding its selected pages in order (tif only).</source>
        <translation>One TIFF per PDF, named after it, holding its selected pages in order (tif only).</translation>
    </message>
    <message>
        <source>--mono: JPEG has no 1-bit form; use --format png, tif or bmp</source>
        <translation>--mono: JPEG has no 1-bit form; use --format png, tif or bmp</translation>
    </message>
    <message>
        <source>--mono cannot be combined with --gray or --transparent</source>
        <translation>--mono cannot be combined with --gray or --transparent</translation>
    </message>
    <message>
        <source>invalid --tiff-compression &quot;%1&quot;: use deflate, lzw, packbits or none</source>
        <translation>invalid --tiff-compression &quot;%1&quot;: use deflate, lzw, packbits or none</translation>
    </message>
    <message>
        <source>--tiff-compression needs --format tif</source>
        <translation>--tiff-compression needs --format tif</translation>
    </message>
    <message>
        <source>--multipage needs --format tif</source>
        <translation>--multipage needs --format tif</translation>
    </message>
    <message>
        <source>--name-pattern names single pages; --multipage names each file after its PDF</source>
        <translation>--name-pattern names single pages; --multipage names each file after its PDF</translation>
    </message>
    <message>
        <source>Try &apos;orvane-cli --help&apos;.</source>
        <translation>Try &apos;orvane-cli --help&apos;.</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use a whole number from %3 to %4</source>
        <translation>invalid --%1 &quot;%2&quot;: use a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <translation>is a symbolic link to nothing</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>does not exist</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>name too long</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>not a regular file (a pipe; give - to read a PDF from standard input)</source>
        <translation>not a regular file (a pipe; give - to read a PDF from standard input)</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>its first line is longer than %1 bytes</source>
        <translation>its first line is longer than %1 bytes</translation>
    </message>
    <message>
        <source>its first line holds a NUL byte</source>
        <translation>its first line holds a NUL byte</translation>
    </message>
    <message>
        <source>standard input is a terminal; pipe a PDF into it</source>
        <translation>standard input is a terminal; pipe a PDF into it</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>Wrong password. Try again.</translation>
    </message>
    <message>
        <source>Password for %1 (an empty line leaves it out): </source>
        <translation>Password for %1 (an empty line leaves it out): </translation>
    </message>
    <message>
        <source>Pages rendered at once (default: one per processor core).</source>
        <translation>Pages rendered at once (default: one per processor core).</translation>
    </message>
    <message>
        <source>A page running longer than this fails its file as &quot;timed out&quot; (default: no limit).</source>
        <translation>A page running longer than this fails its file as &quot;timed out&quot; (default: no limit).</translation>
    </message>
    <message>
        <source>Render text and line art without smoothing (exact vectors).</source>
        <translation>Render text and line art without smoothing (exact vectors).</translation>
    </message>
    <message>
        <source>invalid --page-timeout &quot;%1&quot;: use a whole number of seconds, at least 1</source>
        <translation>invalid --page-timeout &quot;%1&quot;: use a whole number of seconds, at least 1</translation>
    </message>
    <message>
        <source>, %1 pages/s</source>
        <translation>, %1 pages/s</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>, %1 left</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Converts the pages of PDF files into JPG, BMP, PNG or TIFF images named &lt;name&gt;_&lt;page&gt;.&lt;format&gt;; when two files would give the same names in one folder, the later one is named &lt;name&gt; (2), &lt;name&gt; (3), ...
A folder is searched for PDF files (with --recursive its sub-folders too); - reads one PDF from standard input (its images are named stdin_&lt;page&gt;).
The last line on standard output is converted/total files; exit status 0: all converted, 1: some not, 2: bad usage; stopped by Ctrl+C or SIGTERM, the program ends by that signal.</source>
        <translation>Converts the pages of PDF files into JPG, BMP, PNG or TIFF images named &lt;name&gt;_&lt;page&gt;.&lt;format&gt;; when two files would give the same names in one folder, the later one is named &lt;name&gt; (2), &lt;name&gt; (3), ...
A folder is searched for PDF files (with --recursive its sub-folders too); - reads one PDF from standard input (its images are named stdin_&lt;page&gt;).
The last line on standard output is converted/total files; exit status 0: all converted, 1: some not, 2: bad usage; stopped by Ctrl+C or SIGTERM, the program ends by that signal.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Show this help and exit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Show the version and exit.</translation>
    </message>
    <message>
        <source>Pages to convert: &quot;All Pages&quot; (default) or pages and ranges such as &quot;1-3, 7&quot;; &quot;4-&quot; runs to the last page, &quot;last&quot; is the last page.</source>
        <translation>Pages to convert: &quot;All Pages&quot; (default) or pages and ranges such as &quot;1-3, 7&quot;; &quot;4-&quot; runs to the last page, &quot;last&quot; is the last page.</translation>
    </message>
    <message>
        <source>First page to convert (instead of --pages).</source>
        <translation>First page to convert (instead of --pages).</translation>
    </message>
    <message>
        <source>Last page to convert (instead of --pages).</source>
        <translation>Last page to convert (instead of --pages).</translation>
    </message>
    <message>
        <source>Image format: jpg (default), bmp, png or tif.</source>
        <translation>Image format: jpg (default), bmp, png or tif.</translation>
    </message>
    <message>
        <source>Resolution, %1 to %2 (default 300).</source>
        <translation>Resolution, %1 to %2 (default 300).</translation>
    </message>
    <message>
        <source>JPG quality, %1 to %2 (default 80).</source>
        <translation>JPG quality, %1 to %2 (default 80).</translation>
    </message>
    <message>
        <source>Destination folder (default: each PDF&apos;s own folder, the working folder for standard input); created when missing.</source>
        <translation>Destination folder (default: each PDF&apos;s own folder, the working folder for standard input); created when missing.</translation>
    </message>
    <message>
        <source>What to do with an existing image: overwrite, rename, skip or stop (default: ask on a terminal, skip otherwise).</source>
        <translation>What to do with an existing image: overwrite, rename, skip or stop (default: ask on a terminal, skip otherwise).</translation>
    </message>
    <message>
        <source>File whose first line (at most 4096 bytes) is the password of protected PDFs (on a terminal the password is asked otherwise).</source>
        <translation>File whose first line (at most 4096 bytes) is the password of protected PDFs (on a terminal the password is asked otherwise).</translation>
    </message>
    <message>
        <source>Search the sub-folders of a folder too.</source>
        <translation>Search the sub-folders of a folder too.</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>Print errors only.</translation>
    </message>
    <message>
        <source>A &quot;page N/M&quot; line per page even when standard error is no terminal (on a terminal one line shows the progress in place).</source>
        <translation>A &quot;page N/M&quot; line per page even when standard error is no terminal (on a terminal one line shows the progress in place).</translation>
    </message>
    <message>
        <source>Print the path of every image written, one per line, instead of the converted/total line (which then goes to standard error).</source>
        <translation>Print the path of every image written, one per line, instead of the converted/total line (which then goes to standard error).</translation>
    </message>
    <message>
        <source>With --list-written: end each path with a NUL byte.</source>
        <translation>With --list-written: end each path with a NUL byte.</translation>
    </message>
    <message>
        <source>Only print each PDF&apos;s page count, a tab and its path, one line per file (-1: unreadable, -2: password missing or wrong). In the path a backslash is written \\, a newline \n, a tab \t, a carriage return \r and any other control character \xHH.</source>
        <translation>Only print each PDF&apos;s page count, a tab and its path, one line per file (-1: unreadable, -2: password missing or wrong). In the path a backslash is written \\, a newline \n, a tab \t, a carriage return \r and any other control character \xHH.</translation>
    </message>
    <message>
        <source>PDF files or folders to convert, or - for standard input.</source>
        <translation>PDF files or folders to convert, or - for standard input.</translation>
    </message>
    <message>
        <source>a password is never taken from the command line; use --password-file FILE</source>
        <translation>a password is never taken from the command line; use --password-file FILE</translation>
    </message>
    <message>
        <source>-0 needs --list-written</source>
        <translation>-0 needs --list-written</translation>
    </message>
    <message>
        <source>no PDF file given</source>
        <translation>no PDF file given</translation>
    </message>
    <message>
        <source>- (standard input) must be the only PDF given</source>
        <translation>- (standard input) must be the only PDF given</translation>
    </message>
    <message>
        <source>--first and --last cannot be combined with --pages</source>
        <translation>--first and --last cannot be combined with --pages</translation>
    </message>
    <message>
        <source>--last %1 comes before --first %2</source>
        <translation>--last %1 comes before --first %2</translation>
    </message>
    <message>
        <source>invalid --pages &quot;%1&quot;: use &quot;All Pages&quot; or pages and ranges from 1 to 9999 separated by commas, e.g. &quot;1-3, 7&quot;, &quot;4-&quot; (to the last page) or &quot;last&quot;</source>
        <translation>invalid --pages &quot;%1&quot;: use &quot;All Pages&quot; or pages and ranges from 1 to 9999 separated by commas, e.g. &quot;1-3, 7&quot;, &quot;4-&quot; (to the last page) or &quot;last&quot;</translation>
    </message>
    <message>
        <source>invalid --format &quot;%1&quot;: use jpg, bmp, png or tif</source>
        <translation>invalid --format &quot;%1&quot;: use jpg, bmp, png or tif</translation>
    </message>
    <message>
        <source>invalid --existing &quot;%1&quot;: use overwrite, rename, skip or stop</source>
        <translation>invalid --existing &quot;%1&quot;: use overwrite, rename, skip or stop</translation>
    </message>
    <message>
        <source>cannot read --password-file &quot;%1&quot;: %2</source>
        <translation>cannot read --password-file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output needs a folder</translation>
    </message>
    <message>
        <source>--output -: images are written into a folder, not to standard output (./- names a folder called -)</source>
        <translation>--output -: images are written into a folder, not to standard output (./- names a folder called -)</translation>
    </message>
    <message>
        <source>cannot create the output folder &quot;%1&quot;</source>
        <translation>cannot create the output folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot write into the output folder &quot;%1&quot;</source>
        <translation>cannot write into the output folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot read a PDF from standard input: %1</source>
        <translation>cannot read a PDF from standard input: %1</translation>
    </message>
    <message>
        <source>%1: no PDF file found in this folder</source>
        <translation>%1: no PDF file found in this folder</translation>
    </message>
    <message>
        <source>%1: given more than once; taken once</source>
        <translation>%1: given more than once; taken once</translation>
    </message>
    <message>
        <source>cannot be read as a PDF</source>
        <translation>cannot be read as a PDF</translation>
    </message>
    <message>
        <source>needs a password that was not given or is wrong</source>
        <translation>needs a password that was not given or is wrong</translation>
    </message>
    <message>
        <source>page %1 of &quot;%2&quot; and page %3 of &quot;%4&quot; would both be saved as &quot;%5&quot;; give a --name-pattern that names them apart</source>
        <translation>page %1 of &quot;%2&quot; and page %3 of &quot;%4&quot; would both be saved as &quot;%5&quot;; give a --name-pattern that names them apart</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>conversion stopped</translation>
    </message>
    <message>
        <source>conversion cancelled</source>
        <translation>conversion cancelled</translation>
    </message>
    <message>
        <source>%1/%2 files converted; existing images kept, not written again: %3 (--existing overwrite replaces them)</source>
        <translation>%1/%2 files converted; existing images kept, not written again: %3 (--existing overwrite replaces them)</translation>
    </message>
    <message>
        <source>Which renderer draws the pages: auto (default: Ghostscript, then its older PDF reader, then poppler for a page the one before could not draw cleanly), ghostscript or poppler.</source>
        <translation>Which renderer draws the pages: auto (default: Ghostscript, then its older PDF reader, then poppler for a page the one before could not draw cleanly), ghostscript or poppler.</translation>
    </message>
    <message>
        <source>The page area each image shows: crop (default, as viewers show it), media, trim, bleed or art.</source>
        <translation>The page area each image shows: crop (default, as viewers show it), media, trim, bleed or art.</translation>
    </message>
    <message>
        <source>Annotations drawn: screen (default, as viewers show them), print (only those marked for printing) or none.</source>
        <translation>Annotations drawn: screen (default, as viewers show them), print (only those marked for printing) or none.</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use %3</source>
        <translation>invalid --%1 &quot;%2&quot;: use %3</translation>
    </message>
    <message>
        <source>its page tree states a wrong page count; pages it holds: %1</source>
        <translation>its page tree states a wrong page count; pages it holds: %1</translation>
    </message>
    <message>
        <source>%1 (%2/%3)</source>
        <translation>%1 (%2/%3)</translation>
    </message>
    <message>
        <source>%1, page %2 of %3 (%4/%5)</source>
        <translation>%1, page %2 of %3 (%4/%5)</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Page %1 of %2 and page %3 of %4 would both be saved as %5. Change the name pattern so that every image gets a name of its own.</source>
        <translation>Page %1 of %2 and page %3 of %4 would both be saved as %5. Change the name pattern so that every image gets a name of its own.</translation>
    </message>
</context>
<context>
    <name>ConversionOptions</name>
    <message>
        <source>The format must be JPG, BMP, PNG or TIF.</source>
        <translation>The format must be JPG, BMP, PNG or TIF.</translation>
    </message>
    <message>
        <source>The resolution must be a number from %1 to %2 dpi.</source>
        <translation>The resolution must be a number from %1 to %2 dpi.</translation>
    </message>
    <message>
        <source>The quality must be a number from %1 to %2.</source>
        <translation>The quality must be a number from %1 to %2.</translation>
    </message>
    <message>
        <source>Give a width or a height from 1 to %1 pixels, or choose Resolution.</source>
        <translation>Give a width or a height from 1 to %1 pixels, or choose Resolution.</translation>
    </message>
    <message>
        <source>Only PNG images can have a transparent background.</source>
        <translation>Only PNG images can have a transparent background.</translation>
    </message>
    <message>
        <source>Transparent images are in colour: gray and transparent cannot be combined.</source>
        <translation>Transparent images are in colour: gray and transparent cannot be combined.</translation>
    </message>
    <message>
        <source>Pages rendered at once must be from 0 (one per processor core) to %1.</source>
        <translation>Pages rendered at once must be from 0 (one per processor core) to %1.</translation>
    </message>
    <message>
        <source>The time limit of a page must be from 0 (no limit) to %1 seconds.</source>
        <translation>The time limit of a page must be from 0 (no limit) to %1 seconds.</translation>
    </message>
    <message>
        <source>JPG images cannot be 1-bit: choose PNG, TIF or BMP for black and white.</source>
        <translation>JPG images cannot be 1-bit: choose PNG, TIF or BMP for black and white.</translation>
    </message>
    <message>
        <source>1-bit images are black and white: they cannot be gray or transparent.</source>
        <translation>1-bit images are black and white: they cannot be gray or transparent.</translation>
    </message>
    <message>
        <source>The TIFF compression must be Deflate, LZW, PackBits or none.</source>
        <translation>The TIFF compression must be Deflate, LZW, PackBits or none.</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>no selected page within the document</source>
        <translation>no selected page within the document</translation>
    </message>
    <message>
        <source>the document could not be opened (damaged, not a PDF or wrong password)</source>
        <translation>the document could not be opened (damaged, not a PDF or wrong password)</translation>
    </message>
    <message>
        <source>interpreter error on page %1</source>
        <translation>interpreter error on page %1</translation>
    </message>
    <message>
        <source>no image for page %1</source>
        <translation>no image for page %1</translation>
    </message>
    <message>
        <source>disk full at page %1</source>
        <translation>disk full at page %1</translation>
    </message>
    <message>
        <source>output folder gone at page %1</source>
        <translation>output folder gone at page %1</translation>
    </message>
    <message>
        <source>image of page %1 not written: %2</source>
        <translation>image of page %1 not written: %2</translation>
    </message>
    <message>
        <source>the name of page %1&apos;s image was taken meanwhile</source>
        <translation>the name of page %1&apos;s image was taken meanwhile</translation>
    </message>
    <message>
        <source>page %1 timed out</source>
        <translation>page %1 timed out</translation>
    </message>
    <message>
        <source>the interpreter crashed on page %1</source>
        <translation>the interpreter crashed on page %1</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>stopped</translation>
    </message>
    <message>
        <source>Ghostscript&apos;s older PDF reader</source>
        <translation>Ghostscript&apos;s older PDF reader</translation>
    </message>
    <message>
        <source>poppler, the fallback renderer</source>
        <translation>poppler, the fallback renderer</translation>
    </message>
    <message>
        <source>drawn by %1: page %2</source>
        <translation>drawn by %1: page %2</translation>
    </message>
    <message>
        <source>drawn by %1: pages %2</source>
        <translation>drawn by %1: pages %2</translation>
    </message>
    <message>
        <source>the PDF is damaged; page %1 may be incomplete</source>
        <translation>the PDF is damaged; page %1 may be incomplete</translation>
    </message>
    <message>
        <source>the PDF is damaged; pages %1 may be incomplete</source>
        <translation>the PDF is damaged; pages %1 may be incomplete</translation>
    </message>
    <message>
        <source>the size of its pages could not be read</source>
        <translation>the size of its pages could not be read</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1: fonts not embedded, substituted: %2</source>
        <translation>%1: fonts not embedded, substituted: %2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>The name pattern is empty.</source>
        <translation>The name pattern is empty.</translation>
    </message>
    <message>
        <source>The name pattern needs {page} or {page:N}, or every page of a file would get the same name.</source>
        <translation>The name pattern needs {page} or {page:N}, or every page of a file would get the same name.</translation>
    </message>
    <message>
        <source>The name pattern may not contain &quot;/&quot;.</source>
        <translation>The name pattern may not contain &quot;/&quot;.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a token of the name pattern; use {name}, {page} or {page:N}.</source>
        <translation>&quot;%1&quot; is not a token of the name pattern; use {name}, {page} or {page:N}.</translation>
    </message>
</context>
<context>
    <name>PageCounter</name>
    <message>
        <source>Password Required</source>
        <translation>Password Required</translation>
    </message>
    <message>
        <source>Please enter the password of %1.</source>
        <translation>Please enter the password of %1.</translation>
    </message>
</context>
</TS>
