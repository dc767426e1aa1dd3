<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Homepage:</source>
        <translation>主页：</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>技术支持：</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>About </source>
        <translation>关于 </translation>
    </message>
    <message>
        <source>Version </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source> (Build </source>
        <translation> (内部版本 </translation>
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
        <translation>发生了未知错误。</translation>
    </message>
</context>
<context>
    <name>CompletionDialog</name>
    <message>
        <source>Do you want to open the folder?</source>
        <translation>是否打开输出文件夹？</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Fonts not embedded in these files were drawn with substitutes:</source>
        <translation>以下文件中未嵌入的字体已使用替代字体绘制：</translation>
    </message>
    <message>
        <source>These files were not converted:</source>
        <translation>以下文件未能转换：</translation>
    </message>
    <message>
        <source>Notes on the images of these files:</source>
        <translation>关于这些文件图像的说明：</translation>
    </message>
    <message>
        <source>Conversion Complete</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t show this report again</source>
        <translation>不再显示此报告(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Open Folder</source>
        <translation>打开文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>Conversion Stopped</source>
        <translation>转换已停止</translation>
    </message>
</context>
<context>
    <name>DestinationPanel</name>
    <message>
        <source>&amp;Destination Folder:</source>
        <translation>目标文件夹(&amp;D)：</translation>
    </message>
    <message>
        <source>Choose the destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>浏览(&amp;B)...</translation>
    </message>
    <message>
        <source>Open the destination folder</source>
        <translation>打开目标文件夹</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Save the images in the folder of each PDF file instead of the destination folder</source>
        <translation>将图像保存在各 PDF 文件所在的文件夹，而不是目标文件夹</translation>
    </message>
    <message>
        <source>Save &amp;in same folder</source>
        <translation>保存在原文件夹(&amp;I)</translation>
    </message>
    <message>
        <source>Select the destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
    <message>
        <source>The destination folder does not exist.</source>
        <translation>目标文件夹不存在。</translation>
    </message>
    <message>
        <source>The folder could not be opened: </source>
        <translation>无法打开文件夹：</translation>
    </message>
</context>
<context>
    <name>ExistingImageDialog</name>
    <message>
        <source>The file already exists</source>
        <translation>该文件已经存在</translation>
    </message>
    <message>
        <source>&amp;Apply to all</source>
        <translation>全部应用(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>重命名(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <translation>覆盖(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Skip</source>
        <translation>跳过(&amp;S)</translation>
    </message>
    <message>
        <source>Image Already Exists</source>
        <translation>图像已存在</translation>
    </message>
    <message>
        <source>S&amp;top Conversion</source>
        <translation>停止转换(&amp;T)</translation>
    </message>
</context>
<context>
    <name>FileAdder</name>
    <message>
        <source>Loading PDF files, please wait...</source>
        <translation>正在加载 PDF 文件，请稍候...</translation>
    </message>
</context>
<context>
    <name>FileListPanel</name>
    <message>
        <source>PDF files to convert</source>
        <translation>要转换的 PDF 文件</translation>
    </message>
</context>
<context>
    <name>FileListView</name>
    <message>
        <source>Drop PDF files or folders here, or use Add</source>
        <translation>将 PDF 文件或文件夹拖放到此处，或使用“添加”</translation>
    </message>
</context>
<context>
    <name>FolderPickerDialog</name>
    <message>
        <source>Select A Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Include sub-directory</source>
        <translation>包含子文件夹(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>新建文件夹(&amp;N)</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>文件夹</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Selected Pages</source>
        <translation>所选页面</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Total Pages</source>
        <translation>总页数</translation>
    </message>
    <message>
        <source>Orvane VUV ar Uvu Duriravuv</source>
        <translation>Orvane VUV ar Uvu Duriravuv</translation>
    </message>
    <message>
        <source>The PDF file no longer exists.</source>
        <translation>该 PDF 文件已不存在。</translation>
    </message>
    <message>
        <source>The PDF file could not be opened. Make sure a PDF viewer is installed.</source>
        <translation>无法打开该 PDF 文件。请确认已安装 PDF 阅读器。</translation>
    </message>
    <message>
        <source>The folder of this PDF file no longer exists.</source>
        <translation>该 PDF 文件所在的文件夹已不存在。</translation>
    </message>
    <message>
        <source>The program data file (data/const.dat) is missing or damaged. Please reinstall the program.</source>
        <translation>程序数据文件 (data/const.dat) 丢失或已损坏，请重新安装本程序。</translation>
    </message>
    <message>
        <source>The web page could not be opened: </source>
        <translation>无法打开网页：</translation>
    </message>
    <message>
        <source>The file list is empty. Please add PDF files first.</source>
        <translation>文件列表为空。请先添加 PDF 文件。</translation>
    </message>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Please specify a destination folder for the images.</source>
        <translation>请指定图像的目标文件夹。</translation>
    </message>
    <message>
        <source>Cannot write to the destination folder: access is denied. Please choose another folder.</source>
        <translation>无法写入目标文件夹：访问被拒绝。请选择其他文件夹。</translation>
    </message>
    <message>
        <source>The destination folder does not exist. Do you want to create it?</source>
        <translation>目标文件夹不存在。是否创建该文件夹？</translation>
    </message>
    <message>
        <source>The destination folder could not be created. Check the path and your permissions, or choose another folder.</source>
        <translation>无法创建目标文件夹。请检查路径和权限，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>A PDF file in the list no longer exists and will be skipped. Skip any other missing files without asking?</source>
        <translation>列表中的某个 PDF 文件已不存在，将被跳过。是否跳过其他缺失的文件而不再询问？</translation>
    </message>
    <message>
        <source> PDF file(s) converted successfully.</source>
        <translation> 个 PDF 文件已成功转换。</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>添加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>移除(&amp;R)</translation>
    </message>
    <message>
        <source>Convert the listed PDF files to images (Ctrl+Return)</source>
        <translation>将列表中的 PDF 文件转换为图像 (Ctrl+Return)</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>转换(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>全部移除(&amp;L)</translation>
    </message>
    <message>
        <source>Submit &amp;Feedback</source>
        <translation>提交反馈(&amp;F)</translation>
    </message>
    <message>
        <source>Home &amp;Page</source>
        <translation>主页(&amp;P)</translation>
    </message>
    <message>
        <source>Open &amp;PDF File</source>
        <translation>打开 PDF 文件(&amp;P)</translation>
    </message>
    <message>
        <source>Open PDF F&amp;older</source>
        <translation>打开 PDF 所在文件夹(&amp;O)</translation>
    </message>
    <message>
        <source>The folder could not be opened: </source>
        <translation>无法打开文件夹：</translation>
    </message>
    <message>
        <source>Choose Pa&amp;ges...</source>
        <translation>选择页面(&amp;G)...</translation>
    </message>
    <message>
        <source>The pages of this PDF file could not be read.</source>
        <translation>无法读取此 PDF 文件的页面。</translation>
    </message>
    <message numerus="yes">
        <source>%n existing image(s) kept.</source>
        <translation>
            <numerusform>保留了 %n 张已有图像。</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t load program data.
Check file &quot;%1&quot; exists.</source>
        <translation>无法加载程序数据。
请检查文件“%1”是否存在。</translation>
    </message>
    <message>
        <source>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.</source>
        <translation>页面范围无效。请使用 1 到 9999 之间的页码，如 3, 5, 7、2-7、4-（到最后一页）或 last。</translation>
    </message>
    <message>
        <source>Add PDF files to the list</source>
        <translation>将 PDF 文件添加到列表</translation>
    </message>
    <message>
        <source>Remove the selected files from the list</source>
        <translation>从列表中移除所选文件</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>转换(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>S&amp;kin</source>
        <translation>外观(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;Add Files...</source>
        <translation>添加文件(&amp;A)...</translation>
    </message>
    <message>
        <source>Add &amp;Folder...</source>
        <translation>添加文件夹(&amp;F)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>退出(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Stop...</source>
        <translation>停止(&amp;S)...</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>系统(&amp;S)</translation>
    </message>
    <message>
        <source>Sil&amp;ver</source>
        <translation>银色(&amp;V)</translation>
    </message>
    <message>
        <source>Show &amp;Report After Conversion</source>
        <translation>转换后显示报告(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>PDF files (*.pdf *.PDF)</source>
        <translation>PDF 文件 (*.pdf *.PDF)</translation>
    </message>
    <message numerus="yes">
        <source>%1: &quot;%2&quot; names no page of this file, which has %n page(s).</source>
        <translation>
            <numerusform>%1：“%2”不包含此文件的任何页面，该文件共有 %n 页。</numerusform>
        </translation>
    </message>
    <message>
        <source>its page tree states a wrong page count; pages it holds: %1</source>
        <translation>其页面树声明的页数有误；实际包含的页数：%1</translation>
    </message>
    <message>
        <source>&amp;Create</source>
        <translation>创建(&amp;C)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Skip &amp;Without Asking</source>
        <translation>不再询问，全部跳过(&amp;W)</translation>
    </message>
    <message>
        <source>&amp;Ask Each Time</source>
        <translation>每次询问(&amp;A)</translation>
    </message>
    <message>
        <source>The conversion was stopped at an existing image: %1</source>
        <translation>转换在已存在的图像处停止：%1</translation>
    </message>
    <message>
        <source>The conversion was stopped.</source>
        <translation>转换已停止。</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n PDF file(s) converted, </source>
        <translation>
            <numerusform>已转换 %1/%n 个 PDF 文件，</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n image(s) written.</source>
        <translation>
            <numerusform>已写入 %n 张图像。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MessageBox</name>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>是(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>否(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>重试(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>忽略(&amp;I)</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>全部否(&amp;O)</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>全部是(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
</context>
<context>
    <name>OutputOptionsPanel</name>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>格式(&amp;M)：</translation>
    </message>
    <message>
        <source>&amp;Quality:</source>
        <translation>质量(&amp;Q)：</translation>
    </message>
    <message>
        <source>JPG image quality: higher values give better images and larger files</source>
        <translation>JPG 图像质量：数值越高，图像越清晰，文件越大</translation>
    </message>
    <message>
        <source>JPG quality</source>
        <translation>JPG 质量</translation>
    </message>
    <message>
        <source>Anti-aliased text and line art; off gives the exact, unsmoothed shapes</source>
        <translation>文字和线条抗锯齿；关闭后为精确、不平滑的形状</translation>
    </message>
    <message>
        <source>Smooth te&amp;xt and lines</source>
        <translation>平滑文字和线条(&amp;X)</translation>
    </message>
    <message>
        <source>Shades of gray instead of color</source>
        <translation>使用灰度而非彩色</translation>
    </message>
    <message>
        <source>Gra&amp;yscale</source>
        <translation>灰度(&amp;Y)</translation>
    </message>
    <message>
        <source>Color PNG only: no white behind the page</source>
        <translation>仅限彩色 PNG：页面后面没有白色背景</translation>
    </message>
    <message>
        <source>&amp;Transparent background</source>
        <translation>透明背景(&amp;T)</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>Size the images by resolution</source>
        <translation>按分辨率确定图像大小</translation>
    </message>
    <message>
        <source>Resol&amp;ution:</source>
        <translation>分辨率(&amp;U)：</translation>
    </message>
    <message>
        <source>Resolution of the images in dots per inch (dpi)</source>
        <translation>图像分辨率，单位为每英寸点数 (dpi)</translation>
    </message>
    <message>
        <source>Resolution in dpi</source>
        <translation>分辨率 (dpi)</translation>
    </message>
    <message>
        <source>dpi</source>
        <translation>dpi</translation>
    </message>
    <message>
        <source>Fit each page into a width and height in pixels</source>
        <translation>将每页缩放到以像素为单位的宽度和高度以内</translation>
    </message>
    <message>
        <source>Si&amp;ze:</source>
        <translation>尺寸(&amp;Z)：</translation>
    </message>
    <message>
        <source>Largest width of the images in pixels; - leaves the width free</source>
        <translation>图像的最大宽度（像素）；- 表示不限宽度</translation>
    </message>
    <message>
        <source>Largest width in pixels</source>
        <translation>最大宽度（像素）</translation>
    </message>
    <message>
        <source>Largest height of the images in pixels; - leaves the height free</source>
        <translation>图像的最大高度（像素）；- 表示不限高度</translation>
    </message>
    <message>
        <source>Largest height in pixels</source>
        <translation>最大高度（像素）</translation>
    </message>
    <message>
        <source>px</source>
        <translation>像素</translation>
    </message>
    <message>
        <source>&amp;Names:</source>
        <translation>文件名(&amp;N)：</translation>
    </message>
    <message>
        <source>Image names: {name} is the PDF&apos;s name, {page} the page number, {page:3} the number with 3 digits</source>
        <translation>图像文件名：{name} 为 PDF 文件名，{page} 为页码，{page:3} 为补足 3 位的页码</translation>
    </message>
    <message>
        <source>Page time &amp;limit:</source>
        <translation>单页时限(&amp;L)：</translation>
    </message>
    <message>
        <source>A page that takes longer than this fails with &quot;timed out&quot;; None waits as long as it takes</source>
        <translation>单页渲染超过此时间即以“超时”失败；“无”表示不限时间</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>The resolution must be a number from %1 to %2 dpi.</source>
        <translation>分辨率必须是 %1 到 %2 之间的数字 (dpi)。</translation>
    </message>
    <message>
        <source>document</source>
        <translation>文档</translation>
    </message>
    <message>
        <source>Example: %1</source>
        <translation>示例：%1</translation>
    </message>
    <message>
        <source>Compression of TIFF images; every TIFF reader reads all four</source>
        <translation>TIFF 图像的压缩方式；所有 TIFF 阅读器都能读取这四种</translation>
    </message>
    <message>
        <source>One TIFF file per PDF holding all its selected pages</source>
        <translation>每个 PDF 生成一个包含其所有所选页面的 TIFF 文件</translation>
    </message>
    <message>
        <source>1-bit black-and-white images (PNG, TIF, BMP)</source>
        <translation>1 位黑白图像（PNG、TIF、BMP）</translation>
    </message>
    <message>
        <source>&amp;1-bit</source>
        <translation>1 位(&amp;1)</translation>
    </message>
    <message>
        <source>Compr&amp;ession:</source>
        <translation>压缩(&amp;E)：</translation>
    </message>
    <message>
        <source>Multi-&amp;page</source>
        <translation>多页(&amp;P)</translation>
    </message>
    <message>
        <source>Page area:</source>
        <translation>页面区域：</translation>
    </message>
    <message>
        <source>Which area of each page the image shows: the crop box is what PDF viewers show, the media box the whole sheet with its margins; a page without a trim, bleed or art box gives its crop box</source>
        <translation>图像显示每页的哪个区域：裁剪框即 PDF 阅读器显示的区域，媒体框为带页边距的整张页面；没有裁切框、出血框或作品框的页面使用其裁剪框</translation>
    </message>
    <message>
        <source>Annotations:</source>
        <translation>注释：</translation>
    </message>
    <message>
        <source>Comments, highlights, notes and form fields: as a PDF viewer shows them, only those marked for printing, or none (poppler always draws them as on screen)</source>
        <translation>批注、高亮、便笺和表单域：按 PDF 阅读器的显示方式绘制、只绘制标记为可打印的，或都不绘制（poppler 始终按屏幕显示方式绘制）</translation>
    </message>
    <message>
        <source>Renderer:</source>
        <translation>渲染器：</translation>
    </message>
    <message>
        <source>Automatic draws with Ghostscript and hands a page it cannot draw cleanly to its older PDF reader, then to poppler; the others use that renderer alone</source>
        <translation>“自动”使用 Ghostscript 绘制，无法完好绘制的页面依次交给其旧版 PDF 读取器和 poppler；其他选项只使用该渲染器</translation>
    </message>
    <message>
        <source>Trim box</source>
        <translation>裁切框</translation>
    </message>
    <message>
        <source>Bleed box</source>
        <translation>出血框</translation>
    </message>
    <message>
        <source>Art box</source>
        <translation>作品框</translation>
    </message>
    <message>
        <source>As on screen</source>
        <translation>与屏幕显示一致</translation>
    </message>
    <message>
        <source>None</source>
        <comment>annotations</comment>
        <translation>无</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Crop box</source>
        <translation>裁剪框</translation>
    </message>
    <message>
        <source>Media box</source>
        <translation>媒体框</translation>
    </message>
    <message>
        <source>For printing</source>
        <translation>仅可打印的</translation>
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
        <translation>选择页面</translation>
    </message>
    <message>
        <source>Click a page to select it; Shift+click selects a run of pages, Ctrl+click adds or removes one page.</source>
        <translation>单击页面即可选中；按住 Shift 单击选择连续的页面，按住 Ctrl 单击添加或取消一页。</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>全不选(&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Selected pages: %1 of %2</source>
        <translation>已选页面：%1 / %2</translation>
    </message>
    <message>
        <source>Pages of the file</source>
        <translation>文件的页面</translation>
    </message>
</context>
<context>
    <name>PageSelectionPanel</name>
    <message>
        <source>Selected Pages</source>
        <translation>所选页面</translation>
    </message>
    <message>
        <source>All &amp;Pages</source>
        <translation>所有页面(&amp;P)</translation>
    </message>
    <message>
        <source>Pag&amp;e</source>
        <translation>页面(&amp;E)</translation>
    </message>
    <message>
        <source>Pages to convert: numbers separated by commas and ranges, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last</source>
        <translation>要转换的页面：以逗号分隔的页码和范围，如 3, 5, 7、2-7、4-（到最后一页）或 last</translation>
    </message>
    <message>
        <source>Pages to convert</source>
        <translation>要转换的页面</translation>
    </message>
    <message>
        <source>Choose the pages of the selected file from their thumbnails</source>
        <translation>从缩略图中选择所选文件的页面</translation>
    </message>
    <message>
        <source>Pa&amp;ges...</source>
        <translation>选页(&amp;G)...</translation>
    </message>
    <message>
        <source>List pages (e.g. 3, 5, 7) or ranges (2-7, 4-, last)</source>
        <translation>列出页码（如 3, 5, 7）或指定范围
（如 2-7、4-、last）</translation>
    </message>
</context>
<context>
    <name>PageThumbnailModel</name>
    <message>
        <source>Page %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Wrong password. Try again.</source>
        <translation>密码错误，请重试。</translation>
    </message>
    <message>
        <source>Leave out this file and every further protected file of this add, without asking</source>
        <translation>跳过此文件以及本次添加中其余所有受保护的文件，不再询问</translation>
    </message>
    <message>
        <source>Skip All</source>
        <translation>全部跳过</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Are you sure you want to stop the conversion?</source>
        <translation>确定要停止转换吗？</translation>
    </message>
    <message>
        <source>Converting %1</source>
        <translation>正在转换 %1</translation>
    </message>
    <message>
        <source>Converting %1, page %2 of %3</source>
        <translation>正在转换 %1，第 %2 页，共 %3 页</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>停止(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>继续(&amp;C)</translation>
    </message>
</context>
<context>
    <name>RejectedFilesDialog</name>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Existing PDF</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>Invalid PDF</source>
        <translation>无效的 PDF 文件</translation>
    </message>
    <message>
        <source>Files not added</source>
        <translation>未添加的文件</translation>
    </message>
    <message>
        <source>Files Not Added</source>
        <translation>未添加的文件</translation>
    </message>
    <message>
        <source>These PDF files could not be added:</source>
        <translation>以下 PDF 文件无法添加：</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>找不到文件</translation>
    </message>
    <message>
        <source>No pages</source>
        <translation>没有页面</translation>
    </message>
    <message>
        <source>No password given</source>
        <translation>未输入密码</translation>
    </message>
    <message>
        <source>Skipped (password)</source>
        <translation>已跳过（需要密码）</translation>
    </message>
    <message>
        <source>This PDF file could not be added:</source>
        <translation>此 PDF 文件无法添加：</translation>
    </message>
</context>
</TS>
