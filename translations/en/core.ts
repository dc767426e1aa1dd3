<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
