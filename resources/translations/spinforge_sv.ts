<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Antalet bilder i mappen (%L1) stämmer inte med antalet bilder i projektet (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Inget mallprojekt angivet (-t &lt;projekt&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Projektet &apos;%1&apos; kan inte läsas in.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Ange en mapp med bilder (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Konvertering av QuickTime VR-filmer är inte tillgänglig (%1).</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>Uppdateringsadressen måste använda HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Anslutningsfel</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Inga uppdateringar tillgängliga.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Programuppdatering</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Det finns en ny version av %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 version %2 finns nu tillgänglig.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Versionsinformation</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Hämta uppdatering</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Hoppa över denna version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Påminn mig senare</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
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
        <translation>Skapa droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Visningsparametrar</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Användardata</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Spara värden i projektfiler</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Skapa ingen utdata</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Lägg Spinforge i förgrunden</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Fråga:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Skapa...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Dropletens namn</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Dropleten &apos;%1&apos; finns redan! Välj ett annat namn.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Fel när dropleten &apos;%1&apos; skapades!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: denna dialog är inte tillgänglig ännu.</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Exporterar %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Bildbehandling %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Visningsparametrar %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Användardata %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Skapa ett nytt projekt.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Öppna</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Öppna projekt.</translation>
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
        <translation>Inget projekt öppet</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>Inställningsdialogen är inte tillgänglig ännu.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projektfil (*.sfgr)</translation>
    </message>
</context>
</TS>
