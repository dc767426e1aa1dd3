<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
