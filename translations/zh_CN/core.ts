<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>NamePattern</name>
    <message>
        <source>The name pattern is empty.</source>
        <translation>文件名模式为空。</translation>
    </message>
    <message>
        <source>The name pattern needs {page} or {page:N}, or every page of a file would get the same name.</source>
        <translation>文件名模式必须包含 {page} 或 {page:N}，否则同一文件的所有页面将得到相同的文件名。</translation>
    </message>
    <message>
        <source>The name pattern may not contain &quot;/&quot;.</source>
        <translation>文件名模式不能包含“/”。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a token of the name pattern; use {name}, {page} or {page:N}.</source>
        <translation>“%1”不是文件名模式的标记；请使用 {name}、{page} 或 {page:N}。</translation>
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
