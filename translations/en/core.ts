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
        <source>Please enter the password of </source>
        <translation>Please enter the password of </translation>
    </message>
</context>
</TS>
