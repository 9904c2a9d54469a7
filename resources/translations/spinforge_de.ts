<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Die Anzahl der Bilder im Ordner (%L1) stimmt nicht mit der Anzahl der Bilder im Projekt (%L2) überein!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Kein Vorlagenprojekt angegeben (-t &lt;Projekt&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Das Projekt &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Bitte geben Sie einen Ordner mit Bildern an (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Das Umwandeln von QuickTime-VR-Filmen ist nicht verfügbar (%1).</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Die Update-Adresse muss HTTPS verwenden.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Keine Updates verfügbar.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-Update</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Eine neue Version von %1 ist verfügbar!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 Version %2 ist jetzt verfügbar.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionshinweise</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update herunterladen</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Diese Version überspringen</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Später erinnern</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
</context>
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>LTR</source>
        <comment>Writing direction : LTR or RTL</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Droplet erstellen</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Betrachtungsparameter</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Werte in Projektdateien speichern</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Keine Ausgabe erzeugen</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Spinforge in den Vordergrund holen</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Nachfragen:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Erstellen...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Name des Droplets</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Das Droplet &apos;%1&apos; existiert bereits! Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Fehler beim Erstellen des Droplets &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: Dieser Dialog ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exportiere %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Bildbearbeitung %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Betrachtungsparameter %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Benutzerdaten %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Ein neues Projekt erstellen.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Projekt öffnen.</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>No project open</source>
        <translation>Kein Projekt geöffnet</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>Der Einstellungsdialog ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-Projektdatei (*.sfgr)</translation>
    </message>
</context>
</TS>
