<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<!-- A deliberately partial language for the language tests: one catalogue text, one form text. -->
<context>
    <name>Language</name>
    <message>
        <source>LanguageName</source>
        <translation>Partial Test</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>InvalidRangeMsg</source>
        <translation>Fixture: invalid range</translation>
    </message>
</context>
<context>
    <name>LangTestDialog</name>
    <message>
        <source>Close</source>
        <translation>Fixture: close</translation>
    </message>
</context>
</TS>
