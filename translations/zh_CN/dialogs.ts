<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>TFormAboutDlg</name>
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
        <source>(Build </source>
        <translation>(内部版本 </translation>
    </message>
</context>
<context>
    <name>TPasswordDlg</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TSameNameMsgDlg</name>
    <message>
        <source>Such A File Already Exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>The file already exists</source>
        <translation>该文件已经存在</translation>
    </message>
    <message>
        <source>Apply to all</source>
        <translation>全部应用</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TconvertCompletedDlg</name>
    <message>
        <source>Convertion Is Completed</source>
        <translation>转换完成</translation>
    </message>
    <message>
        <source>Do you want to open the folder?</source>
        <translation>是否打开输出文件夹？</translation>
    </message>
    <message>
        <source>Don&apos;t show when conversion completed</source>
        <translation>转换完成后不再显示此窗口</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>TimageExistDlg</name>
    <message>
        <source>Can&apos;t Add These PDFs</source>
        <translation>无法添加以下 PDF 文件</translation>
    </message>
    <message>
        <source>Can&apos;t add these PDF to PDF list.</source>
        <translation>以下 PDF 文件无法添加到列表中。</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Existing pdf</source>
        <translation>已在列表中</translation>
    </message>
    <message>
        <source>Invalid pdf</source>
        <translation>无效的 PDF 文件</translation>
    </message>
    <message>
        <source>Invalid password</source>
        <translation>密码无效</translation>
    </message>
    <message>
        <source>Can&apos;t add this pdf to pdf list.</source>
        <translation>此 PDF 文件无法添加到列表中。</translation>
    </message>
</context>
<context>
    <name>TprocessDlg</name>
    <message>
        <source>Converting...</source>
        <translation>正在转换...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TselectFolderDlg</name>
    <message>
        <source>Select A Folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Include sub-directory</source>
        <translation>包含子文件夹</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
</TS>
