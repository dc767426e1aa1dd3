<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>CommandLine</name>
    <message>
        <source>Gray images instead of colour.</source>
        <translation>生成灰度图片，而非彩色图片。</translation>
    </message>
    <message>
        <source>PNG only: a transparent background instead of white (colour images).</source>
        <translation>仅限 PNG：以透明背景代替白色背景（彩色图片）。</translation>
    </message>
    <message>
        <source>Fit each page into this width in pixels, keeping its proportions (with --height: into that box); replaces --dpi.</source>
        <translation>按此像素宽度缩放每一页并保持宽高比（与 --height 同用时缩放到该框内）；代替 --dpi。</translation>
    </message>
    <message>
        <source>Fit each page into this height in pixels, keeping its proportions; replaces --dpi.</source>
        <translation>按此像素高度缩放每一页并保持宽高比；代替 --dpi。</translation>
    </message>
    <message>
        <source>Image names: {name} (the PDF&apos;s name), {page}, {page:N} (page number zero-padded to N digits) and any text (default {name}_{page}).</source>
        <translation>图片名称：{name}（PDF 文件名）、{page}、{page:N}（页码，用零补足 N 位）及任意文字（默认 {name}_{page}）。</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use a whole number of pixels from 1 to %3</source>
        <translation>无效的 --%1“%2”：请使用 1 到 %3 之间的整数像素值</translation>
    </message>
    <message>
        <source>--%1 given more than once</source>
        <translation>--%1 指定了多次</translation>
    </message>
    <message>
        <source>--transparent needs --format png</source>
        <translation>--transparent 需要 --format png</translation>
    </message>
    <message>
        <source>--gray and --transparent cannot be combined: transparent images are in colour</source>
        <translation>--gray 与 --transparent 不能同时使用：透明图片为彩色</translation>
    </message>
    <message>
        <source>--dpi cannot be combined with --width or --height</source>
        <translation>--dpi 不能与 --width 或 --height 同时使用</translation>
    </message>
    <message>
        <source>invalid --name-pattern &quot;%1&quot;: %2</source>
        <translation>无效的 --name-pattern“%1”：%2</translation>
    </message>
    <message>
        <source>1-bit black-and-white images (png, tif: CCITT G4, bmp; not jpg).</source>
        <translation>1 位黑白图像（png、tif：CCITT G4、bmp；不支持 jpg）。</translation>
    </message>
    <message>
        <source>TIFF compression: deflate (default), lzw, packbits or none (tif only).</source>
        <translation>TIFF 压缩方式：deflate（默认）、lzw、packbits 或 none（仅限 tif）。</translation>
    </message>
    <message>
        <source>One TIFF per PDF, named after it, holding its selected pages in order (tif only).</source>
        <translation>每个 PDF 生成一个以其命名的 TIFF 文件，按顺序包含所选页面（仅限 tif）。</translation>
    </message>
    <message>
        <source>--mono: JPEG has no 1-bit form; use --format png, tif or bmp</source>
        <translation>--mono：JPEG 没有 1 位格式；请使用 --format png、tif 或 bmp</translation>
    </message>
    <message>
        <source>--mono cannot be combined with --gray or --transparent</source>
        <translation>--mono 不能与 --gray 或 --transparent 同时使用</translation>
    </message>
    <message>
        <source>invalid --tiff-compression &quot;%1&quot;: use deflate, lzw, packbits or none</source>
        <translation>无效的 --tiff-compression &quot;%1&quot;：请使用 deflate、lzw、packbits 或 none</translation>
    </message>
    <message>
        <source>--tiff-compression needs --format tif</source>
        <translation>--tiff-compression 需要 --format tif</translation>
    </message>
    <message>
        <source>--multipage needs --format tif</source>
        <translation>--multipage 需要 --format tif</translation>
    </message>
    <message>
        <source>--name-pattern names single pages; --multipage names each file after its PDF</source>
        <translation>--name-pattern 用于命名单个页面；--multipage 以 PDF 名称命名每个文件</translation>
    </message>
</context>
<context>
    <name>ConversionJob</name>
    <message>
        <source>Page %1 of %2 and page %3 of %4 would both be saved as %5. Change the name pattern so that every image gets a name of its own.</source>
        <translation>%2 的第 %1 页和 %4 的第 %3 页都会保存为 %5。请修改命名模式，使每张图像都有自己的名称。</translation>
    </message>
</context>
<context>
    <name>ConversionOptions</name>
    <message>
        <source>The format must be JPG, BMP, PNG or TIF.</source>
        <translation>格式必须是 JPG、BMP、PNG 或 TIF。</translation>
    </message>
    <message>
        <source>The resolution must be a number from %1 to %2 dpi.</source>
        <translation>分辨率必须是 %1 到 %2 之间的数字 (dpi)。</translation>
    </message>
    <message>
        <source>The quality must be a number from %1 to %2.</source>
        <translation>质量必须是 %1 到 %2 之间的数字。</translation>
    </message>
    <message>
        <source>Give a width or a height from 1 to %1 pixels, or choose Resolution.</source>
        <translation>请输入 1 到 %1 像素之间的宽度或高度，或选择“分辨率”。</translation>
    </message>
    <message>
        <source>Only PNG images can have a transparent background.</source>
        <translation>只有 PNG 图像可以使用透明背景。</translation>
    </message>
    <message>
        <source>Transparent images are in colour: gray and transparent cannot be combined.</source>
        <translation>透明图像为彩色：灰度和透明不能同时使用。</translation>
    </message>
    <message>
        <source>Pages rendered at once must be from 0 (one per processor core) to %1.</source>
        <translation>同时渲染的页数必须在 0（每个处理器核心一个）到 %1 之间。</translation>
    </message>
    <message>
        <source>The time limit of a page must be from 0 (no limit) to %1 seconds.</source>
        <translation>每页的时间限制必须在 0（无限制）到 %1 秒之间。</translation>
    </message>
    <message>
        <source>JPG images cannot be 1-bit: choose PNG, TIF or BMP for black and white.</source>
        <translation>JPG 图像不能是 1 位：黑白图像请选择 PNG、TIF 或 BMP。</translation>
    </message>
    <message>
        <source>1-bit images are black and white: they cannot be gray or transparent.</source>
        <translation>1 位图像只有黑白两色：不能同时为灰度或透明。</translation>
    </message>
    <message>
        <source>The TIFF compression must be Deflate, LZW, PackBits or none.</source>
        <translation>TIFF 压缩方式必须是 Deflate、LZW、PackBits 或无。</translation>
    </message>
</context>
<context>
    <name>FileResult</name>
    <message>
        <source>no selected page within the document</source>
        <translation>所选页面均不在文档范围内</translation>
    </message>
    <message>
        <source>the document could not be opened (damaged, not a PDF or wrong password)</source>
        <translation>无法打开文档（已损坏、不是 PDF 或密码错误）</translation>
    </message>
    <message>
        <source>interpreter error on page %1</source>
        <translation>第 %1 页解释器出错</translation>
    </message>
    <message>
        <source>no image for page %1</source>
        <translation>第 %1 页没有生成图像</translation>
    </message>
    <message>
        <source>disk full at page %1</source>
        <translation>第 %1 页时磁盘已满</translation>
    </message>
    <message>
        <source>output folder gone at page %1</source>
        <translation>第 %1 页时输出文件夹已不存在</translation>
    </message>
    <message>
        <source>image of page %1 not written: %2</source>
        <translation>第 %1 页的图像未能写入：%2</translation>
    </message>
    <message>
        <source>the name of page %1&apos;s image was taken meanwhile</source>
        <translation>第 %1 页图像的文件名已被占用</translation>
    </message>
    <message>
        <source>page %1 timed out</source>
        <translation>第 %1 页超时</translation>
    </message>
    <message>
        <source>the interpreter crashed on page %1</source>
        <translation>解释器在第 %1 页崩溃</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>已停止</translation>
    </message>
</context>
<context>
    <name>FontCheck</name>
    <message>
        <source>%1: fonts not embedded, substituted: %2</source>
        <translation>%1：字体未嵌入，已替换：%2</translation>
    </message>
</context>
<context>
    <name>NamePattern</name>
    <message>
        <source>The name pattern is empty.</source>
        <translation>名称模式为空。</translation>
    </message>
    <message>
        <source>The name pattern needs {page} or {page:N}, or every page of a file would get the same name.</source>
        <translation>名称模式需要包含 {page} 或 {page:N}，否则一个文件的每一页都会得到相同的名称。</translation>
    </message>
    <message>
        <source>The name pattern may not contain &quot;/&quot;.</source>
        <translation>名称模式不能包含“/”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a token of the name pattern; use {name}, {page} or {page:N}.</source>
        <translation>“%1”不是名称模式的标记；请使用 {name}、{page} 或 {page:N}。</translation>
    </message>
</context>
<context>
    <name>PageCounter</name>
    <message>
        <source>Password Required</source>
        <translation>需要密码</translation>
    </message>
    <message>
        <source>Please enter the password of </source>
        <translation>请输入以下文件的密码：</translation>
    </message>
</context>
</TS>
