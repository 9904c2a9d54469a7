<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Il numero di immagini nella cartella (%L1) non corrisponde al numero di immagini del progetto (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Nessun progetto modello indicato (-t &lt;progetto&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Impossibile caricare il progetto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Indicare una cartella con immagini (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>La conversione dei filmati QuickTime VR non è disponibile (%1).</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>L&apos;indirizzo di aggiornamento deve usare HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nessun aggiornamento disponibile.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aggiornamento software</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;È disponibile una nuova versione di %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 versione %2 è ora disponibile.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Note di rilascio</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Scarica aggiornamento</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Salta questa versione</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Ricordamelo più tardi</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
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
        <translation>Crea droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Elaborazione immagini</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametri di visualizzazione</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dati utente</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Salva i valori nei file di progetto</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Non generare output</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Porta Spinforge in primo piano</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Chiedi:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Crea...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nome del droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Il droplet &apos;%1&apos; esiste già! Scegliere un altro nome.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Errore nella creazione del droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: questa finestra non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Exporting %1</source>
        <translation>Esportazione di %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Elaborazione immagini %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Parametri di visualizzazione %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Dati utente %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Crea un nuovo progetto.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Apri</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Apri progetto.</translation>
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
        <translation>Nessun progetto aperto</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>La finestra delle impostazioni non è ancora disponibile.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>File di progetto %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
