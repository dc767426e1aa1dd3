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
    <message>
        <source>Try &apos;orvane-cli --help&apos;.</source>
        <translation>请尝试 &apos;orvane-cli --help&apos;。</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use a whole number from %3 to %4</source>
        <translation>无效的 --%1“%2”：请使用 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>is a symbolic link to nothing</source>
        <translation>是指向不存在目标的符号链接</translation>
    </message>
    <message>
        <source>does not exist</source>
        <translation>不存在</translation>
    </message>
    <message>
        <source>name too long</source>
        <translation>名称过长</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>not a regular file (a pipe; give - to read a PDF from standard input)</source>
        <translation>不是普通文件（是管道；要从标准输入读取 PDF，请使用 -）</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>不是普通文件</translation>
    </message>
    <message>
        <source>its first line is longer than %1 bytes</source>
        <translation>其第一行超过 %1 字节</translation>
    </message>
    <message>
        <source>its first line holds a NUL byte</source>
        <translation>其第一行包含 NUL 字节</translation>
    </message>
    <message>
        <source>standard input is a terminal; pipe a PDF into it</source>
        <translation>标准输入是终端；请通过管道输入 PDF</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Password for %1 (an empty line leaves it out): </source>
        <translation>%1 的密码（输入空行则跳过该文件）：</translation>
    </message>
    <message>
        <source>Pages rendered at once (default: one per processor core).</source>
        <translation>同时渲染的页数（默认：每个处理器核心一页）。</translation>
    </message>
    <message>
        <source>A page running longer than this fails its file as &quot;timed out&quot; (default: no limit).</source>
        <translation>某页渲染超过此时长时，该文件以“超时”失败（默认：不限时）。</translation>
    </message>
    <message>
        <source>Render text and line art without smoothing (exact vectors).</source>
        <translation>渲染文字和线条时不做平滑处理（精确矢量）。</translation>
    </message>
    <message>
        <source>invalid --page-timeout &quot;%1&quot;: use a whole number of seconds, at least 1</source>
        <translation>无效的 --page-timeout“%1”：请使用至少为 1 的整数秒数</translation>
    </message>
    <message>
        <source>, %1 pages/s</source>
        <translation>，每秒 %1 页</translation>
    </message>
    <message>
        <source>, %1 left</source>
        <translation>，剩余 %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <translation>%1 小时 %2 分</translation>
    </message>
    <message>
        <source>Converts the pages of PDF files into JPG, BMP, PNG or TIFF images named &lt;name&gt;_&lt;page&gt;.&lt;format&gt;; when two files would give the same names in one folder, the later one is named &lt;name&gt; (2), &lt;name&gt; (3), ...
A folder is searched for PDF files (with --recursive its sub-folders too); - reads one PDF from standard input (its images are named stdin_&lt;page&gt;).
The last line on standard output is converted/total files; exit status 0: all converted, 1: some not, 2: bad usage; stopped by Ctrl+C or SIGTERM, the program ends by that signal.</source>
        <translation>将 PDF 文件的页面转换为 JPG、BMP、PNG 或 TIFF 图像，命名为 &lt;name&gt;_&lt;page&gt;.&lt;format&gt;；若两个文件在同一文件夹中会得到相同的名称，后一个命名为 &lt;name&gt; (2)、&lt;name&gt; (3)……
给出文件夹时在其中查找 PDF 文件（使用 --recursive 时包括子文件夹）；- 从标准输入读取一个 PDF（其图像命名为 stdin_&lt;page&gt;）。
标准输出的最后一行为“已转换/总计”文件数；退出状态 0：全部转换，1：部分未转换，2：用法错误；被 Ctrl+C 或 SIGTERM 停止时，程序以该信号结束。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>显示此帮助并退出。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>显示版本并退出。</translation>
    </message>
    <message>
        <source>Pages to convert: &quot;All Pages&quot; (default) or pages and ranges such as &quot;1-3, 7&quot;; &quot;4-&quot; runs to the last page, &quot;last&quot; is the last page.</source>
        <translation>要转换的页面：“All Pages”（默认）或页码和范围，如“1-3, 7”；“4-”表示到最后一页，“last”表示最后一页。</translation>
    </message>
    <message>
        <source>First page to convert (instead of --pages).</source>
        <translation>要转换的第一页（代替 --pages）。</translation>
    </message>
    <message>
        <source>Last page to convert (instead of --pages).</source>
        <translation>要转换的最后一页（代替 --pages）。</translation>
    </message>
    <message>
        <source>Image format: jpg (default), bmp, png or tif.</source>
        <translation>图像格式：jpg（默认）、bmp、png 或 tif。</translation>
    </message>
    <message>
        <source>Resolution, %1 to %2 (default 300).</source>
        <translation>分辨率，%1 到 %2（默认 300）。</translation>
    </message>
    <message>
        <source>JPG quality, %1 to %2 (default 80).</source>
        <translation>JPG 质量，%1 到 %2（默认 80）。</translation>
    </message>
    <message>
        <source>Destination folder (default: each PDF&apos;s own folder, the working folder for standard input); created when missing.</source>
        <translation>目标文件夹（默认：各 PDF 所在的文件夹，标准输入时为当前工作文件夹）；不存在时自动创建。</translation>
    </message>
    <message>
        <source>What to do with an existing image: overwrite, rename, skip or stop (default: ask on a terminal, skip otherwise).</source>
        <translation>图像已存在时的处理方式：overwrite（覆盖）、rename（重命名）、skip（跳过）或 stop（停止）（默认：在终端上询问，否则跳过）。</translation>
    </message>
    <message>
        <source>File whose first line (at most 4096 bytes) is the password of protected PDFs (on a terminal the password is asked otherwise).</source>
        <translation>以其第一行（最多 4096 字节）作为受保护 PDF 密码的文件（否则在终端上询问密码）。</translation>
    </message>
    <message>
        <source>Search the sub-folders of a folder too.</source>
        <translation>同时搜索文件夹的子文件夹。</translation>
    </message>
    <message>
        <source>Print errors only.</source>
        <translation>只输出错误。</translation>
    </message>
    <message>
        <source>A &quot;page N/M&quot; line per page even when standard error is no terminal (on a terminal one line shows the progress in place).</source>
        <translation>即使标准错误输出不是终端，也每页输出一行“page N/M”（在终端上以一行原地显示进度）。</translation>
    </message>
    <message>
        <source>Print the path of every image written, one per line, instead of the converted/total line (which then goes to standard error).</source>
        <translation>输出每个已写入图像的路径，每行一个，代替“已转换/总计”行（该行改为输出到标准错误）。</translation>
    </message>
    <message>
        <source>With --list-written: end each path with a NUL byte.</source>
        <translation>与 --list-written 同用：每个路径以 NUL 字节结尾。</translation>
    </message>
    <message>
        <source>Only print each PDF&apos;s page count, a tab and its path, one line per file (-1: unreadable, -2: password missing or wrong). In the path a backslash is written \\, a newline \n, a tab \t, a carriage return \r and any other control character \xHH.</source>
        <translation>只输出每个 PDF 的页数、一个制表符和其路径，每个文件一行（-1：无法读取，-2：缺少密码或密码错误）。路径中反斜杠写作 \\，换行写作 \n，制表符写作 \t，回车写作 \r，其他控制字符写作 \xHH。</translation>
    </message>
    <message>
        <source>PDF files or folders to convert, or - for standard input.</source>
        <translation>要转换的 PDF 文件或文件夹，或用 - 表示标准输入。</translation>
    </message>
    <message>
        <source>a password is never taken from the command line; use --password-file FILE</source>
        <translation>不接受命令行中的密码；请使用 --password-file FILE</translation>
    </message>
    <message>
        <source>-0 needs --list-written</source>
        <translation>-0 需要 --list-written</translation>
    </message>
    <message>
        <source>no PDF file given</source>
        <translation>未指定 PDF 文件</translation>
    </message>
    <message>
        <source>- (standard input) must be the only PDF given</source>
        <translation>- （标准输入）必须是唯一指定的 PDF</translation>
    </message>
    <message>
        <source>--first and --last cannot be combined with --pages</source>
        <translation>--first 和 --last 不能与 --pages 同时使用</translation>
    </message>
    <message>
        <source>--last %1 comes before --first %2</source>
        <translation>--last %1 在 --first %2 之前</translation>
    </message>
    <message>
        <source>invalid --pages &quot;%1&quot;: use &quot;All Pages&quot; or pages and ranges from 1 to 9999 separated by commas, e.g. &quot;1-3, 7&quot;, &quot;4-&quot; (to the last page) or &quot;last&quot;</source>
        <translation>无效的 --pages“%1”：请使用“All Pages”，或以逗号分隔的 1 到 9999 之间的页码和范围，如“1-3, 7”、“4-”（到最后一页）或“last”</translation>
    </message>
    <message>
        <source>invalid --format &quot;%1&quot;: use jpg, bmp, png or tif</source>
        <translation>无效的 --format“%1”：请使用 jpg、bmp、png 或 tif</translation>
    </message>
    <message>
        <source>invalid --existing &quot;%1&quot;: use overwrite, rename, skip or stop</source>
        <translation>无效的 --existing“%1”：请使用 overwrite、rename、skip 或 stop</translation>
    </message>
    <message>
        <source>cannot read --password-file &quot;%1&quot;: %2</source>
        <translation>无法读取 --password-file“%1”：%2</translation>
    </message>
    <message>
        <source>--output needs a folder</source>
        <translation>--output 需要一个文件夹</translation>
    </message>
    <message>
        <source>--output -: images are written into a folder, not to standard output (./- names a folder called -)</source>
        <translation>--output -：图像只能写入文件夹，不能写到标准输出（./- 表示名为 - 的文件夹）</translation>
    </message>
    <message>
        <source>cannot create the output folder &quot;%1&quot;</source>
        <translation>无法创建输出文件夹“%1”</translation>
    </message>
    <message>
        <source>cannot write into the output folder &quot;%1&quot;</source>
        <translation>无法写入输出文件夹“%1”</translation>
    </message>
    <message>
        <source>cannot read a PDF from standard input: %1</source>
        <translation>无法从标准输入读取 PDF：%1</translation>
    </message>
    <message>
        <source>%1: no PDF file found in this folder</source>
        <translation>%1：此文件夹中没有找到 PDF 文件</translation>
    </message>
    <message>
        <source>%1: given more than once; taken once</source>
        <translation>%1：指定了多次；只处理一次</translation>
    </message>
    <message>
        <source>cannot be read as a PDF</source>
        <translation>无法作为 PDF 读取</translation>
    </message>
    <message>
        <source>needs a password that was not given or is wrong</source>
        <translation>需要密码，但未提供密码或密码错误</translation>
    </message>
    <message>
        <source>page %1 of &quot;%2&quot; and page %3 of &quot;%4&quot; would both be saved as &quot;%5&quot;; give a --name-pattern that names them apart</source>
        <translation>“%2”的第 %1 页和“%4”的第 %3 页都会保存为“%5”；请用 --name-pattern 指定能区分它们的名称</translation>
    </message>
    <message>
        <source>conversion stopped</source>
        <translation>转换已停止</translation>
    </message>
    <message>
        <source>conversion cancelled</source>
        <translation>转换已取消</translation>
    </message>
    <message>
        <source>%1/%2 files converted; existing images kept, not written again: %3 (--existing overwrite replaces them)</source>
        <translation>已转换 %1/%2 个文件；保留了已有图像，未重新写入：%3 张（--existing overwrite 可覆盖它们）</translation>
    </message>
    <message>
        <source>Which renderer draws the pages: auto (default: Ghostscript, then its older PDF reader, then poppler for a page the one before could not draw cleanly), ghostscript or poppler.</source>
        <translation>绘制页面的渲染器：auto（默认：先用 Ghostscript，再用其旧版 PDF 解析器，某页仍无法完好绘制时再用 poppler）、ghostscript 或 poppler。</translation>
    </message>
    <message>
        <source>The page area each image shows: crop (default, as viewers show it), media, trim, bleed or art.</source>
        <translation>每张图像显示的页面区域：crop（默认，与阅读器显示的一致）、media、trim、bleed 或 art。</translation>
    </message>
    <message>
        <source>Annotations drawn: screen (default, as viewers show them), print (only those marked for printing) or none.</source>
        <translation>绘制的注释：screen（默认，与阅读器显示的一致）、print（仅标记为可打印的注释）或 none。</translation>
    </message>
    <message>
        <source>invalid --%1 &quot;%2&quot;: use %3</source>
        <translation>无效的 --%1 “%2”：请使用 %3</translation>
    </message>
    <message>
        <source>its page tree states a wrong page count; pages it holds: %1</source>
        <translation>其页面树声明的页数有误；实际包含的页数：%1</translation>
    </message>
    <message>
        <source>%1 (%2/%3)</source>
        <translation>%1（%2/%3）</translation>
    </message>
    <message>
        <source>%1, page %2 of %3 (%4/%5)</source>
        <translation>%1，第 %2 页，共 %3 页（%4/%5）</translation>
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
    <message>
        <source>Ghostscript&apos;s older PDF reader</source>
        <translation>Ghostscript 的旧版 PDF 解析器</translation>
    </message>
    <message>
        <source>poppler, the fallback renderer</source>
        <translation>poppler（备用渲染器）</translation>
    </message>
    <message>
        <source>drawn by %1: page %2</source>
        <translation>由%1绘制：第 %2 页</translation>
    </message>
    <message>
        <source>drawn by %1: pages %2</source>
        <translation>由%1绘制：第 %2 页</translation>
    </message>
    <message>
        <source>the PDF is damaged; page %1 may be incomplete</source>
        <translation>PDF 已损坏；第 %1 页可能不完整</translation>
    </message>
    <message>
        <source>the PDF is damaged; pages %1 may be incomplete</source>
        <translation>PDF 已损坏；第 %1 页可能不完整</translation>
    </message>
    <message>
        <source>the size of its pages could not be read</source>
        <translation>无法读取其页面尺寸</translation>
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
        <source>Please enter the password of %1.</source>
        <translation>请输入 %1 的密码。</translation>
    </message>
</context>
</TS>
