<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<!-- Kept by hand: the language's own name, shown in the Language menu. update_translations does
     not touch this file. -->
<context>
    <name>Language</name>
    <message>
        <source>LanguageName</source>
        <translation>English</translation>
    </message>
</context>
</TS>
