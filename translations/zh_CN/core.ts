<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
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
