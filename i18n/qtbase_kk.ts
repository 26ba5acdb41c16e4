<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="kk">
<context>
    <name>QPlatformTheme</name>
    <message><source>OK</source><translation>OK</translation></message>
    <message><source>Save</source><translation>Сақтау</translation></message>
    <message><source>Save All</source><translation>Барлығын сақтау</translation></message>
    <message><source>Open</source><translation>Ашу</translation></message>
    <message><source>&amp;Yes</source><translation>&amp;Иә</translation></message>
    <message><source>Yes to &amp;All</source><translation>Барлығына &amp;иә</translation></message>
    <message><source>&amp;No</source><translation>&amp;Жоқ</translation></message>
    <message><source>N&amp;o to All</source><translation>Барлығына &amp;жоқ</translation></message>
    <message><source>Abort</source><translation>Тоқтату</translation></message>
    <message><source>Retry</source><translation>Қайталау</translation></message>
    <message><source>Ignore</source><translation>Елемеу</translation></message>
    <message><source>Close</source><translation>Жабу</translation></message>
    <message><source>Cancel</source><translation>Болдырмау</translation></message>
    <message><source>Discard</source><translation>Тастау</translation></message>
    <message><source>Help</source><translation>Анықтама</translation></message>
    <message><source>Apply</source><translation>Қолдану</translation></message>
    <message><source>Reset</source><translation>Қалпына келтіру</translation></message>
    <message><source>Restore Defaults</source><translation>Әдепкі күйге қайтару</translation></message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message><source>&amp;OK</source><translation>&amp;OK</translation></message>
    <message><source>&amp;Save</source><translation>&amp;Сақтау</translation></message>
    <message><source>&amp;Cancel</source><translation>&amp;Болдырмау</translation></message>
    <message><source>&amp;Close</source><translation>&amp;Жабу</translation></message>
    <message><source>Close without Saving</source><translation>Сақтамай жабу</translation></message>
</context>
<context>
    <name>QLineEdit</name>
    <message><source>&amp;Undo</source><translation>&amp;Болдырмау</translation></message>
    <message><source>&amp;Redo</source><translation>&amp;Қайталау</translation></message>
    <message><source>Cu&amp;t</source><translation>&amp;Қиып алу</translation></message>
    <message><source>&amp;Copy</source><translation>&amp;Көшіру</translation></message>
    <message><source>&amp;Paste</source><translation>&amp;Кірістіру</translation></message>
    <message><source>Delete</source><translation>Жою</translation></message>
    <message><source>Select All</source><translation>Барлығын таңдау</translation></message>
</context>
</TS>
