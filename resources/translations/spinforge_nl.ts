<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Het aantal afbeeldingen in de map (%L1) komt niet overeen met het aantal afbeeldingen in het project (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Geen sjabloonproject opgegeven (-t &lt;project&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Het project &apos;%1&apos; kan niet worden geladen.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Geef een map met afbeeldingen op (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Het omzetten van QuickTime VR-films is niet beschikbaar (%1).</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Het update-adres moet HTTPS gebruiken.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Verbindingsfout</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Geen updates beschikbaar.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Software-update</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Er is een nieuwe versie van %1 beschikbaar!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 versie %2 is nu beschikbaar.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Release-opmerkingen</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Update downloaden</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Later herinneren</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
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
        <translation>Droplet maken</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Beeldbewerking</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Weergaveparameters</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Gebruikersgegevens</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Waarden in projectbestanden opslaan</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Geen uitvoer maken</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Spinforge naar de voorgrond halen</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Vragen:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Maken...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Naam van de droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>De droplet &apos;%1&apos; bestaat al! Kies een andere naam.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Fout bij het maken van de droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: dit venster is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>%1 exporteren</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Beeldbewerking %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Weergaveparameters %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Gebruikersgegevens %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Een nieuw project maken.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Openen</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Project openen.</translation>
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
        <translation>Geen project geopend</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>Het instellingenvenster is nog niet beschikbaar.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projectbestand (*.sfgr)</translation>
    </message>
</context>
</TS>
