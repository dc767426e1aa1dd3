<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="xx" sourcelanguage="en">
<!-- A deliberately partial language for the language tests: one text set in code, one form text. -->
<context>
    <name>Language</name>
    <message>
        <source>LanguageName</source>
        <translation>Partial Test</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The page range is invalid. Use page numbers from 1 to 9999, e.g. 3, 5, 7, 2-7, 4- (to the last page) or last.</source>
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
