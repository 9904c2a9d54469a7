<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Panoramica/Inclinazione/Campo visivo:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Panoramica/Inclinazione/Campo visivo:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Spostamento X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Spostamento X/Y (/Limite X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Scala X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Impostazioni azione</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Azione:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Sconosciuto (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Azione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Aggiungi linea guida.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maschere</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Niente da esportare: indicare i file di progetto o le cartelle di immagini dopo -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp e --askud mostrano una finestra di dialogo, che richiede uno schermo: non viene esportato nulla.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>L&apos;esportazione di &apos;%1&apos; è stata annullata.</translation>
    </message>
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
    <message>
        <source>Batch Export</source>
        <translation>Esportazione batch</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>L&apos;esportazione batch ha segnalato questi errori:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; non viene creato: verrebbe scritto fuori dalla cartella del progetto &apos;%2&apos;, in &apos;%3&apos;. Indicare --allowoutside per consentirlo.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>L&apos;output &apos;%1&apos; del progetto &apos;%2&apos; non viene creato: non esiste un output di quel tipo.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Non viene esportato nulla: il progetto &apos;%1&apos; non ha output.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 bit %2</translation>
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
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Nessun feed di aggiornamento impostato. Inserire l&apos;indirizzo del feed come &quot;url&quot; nella sezione [versioncheck] di %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Impossibile leggere il file.</translation>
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
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Generica</translation>
    </message>
</context>
<context>
    <name>BwCameraControlCanon</name>
    <message>
        <source>Canon</source>
        <translation>Canon</translation>
    </message>
</context>
<context>
    <name>BwCameraImageSaver</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Aggiungi </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Elimina </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Impossibile leggere il modello del lettore Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Crea output Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>L&apos;output non ha un nome file.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Aggiunta degli hotspot</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: aggiunta dei metadati</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: scrittura dei file</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Scrittura del file</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Il profilo colore di un&apos;immagine non può essere usato (%1); l&apos;immagine viene presa come sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Il profilo colore dell&apos;immagine &apos;%1&apos; non può essere usato (%2); l&apos;immagine viene presa come sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>ne manca una parte</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>una sua parte è presente due volte</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>non può essere letto</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>ha solo %1 byte</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>è vuoto</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>è fatto per pixel %1, non per pixel %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>la sua intestazione indica %1 byte, ma ne ha %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>le sue parti sono numerate in modo errato</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>la sua tabella dei tag va oltre la sua fine</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Trasformazione dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Ridimensionamento dell&apos;immagine...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Immagini (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>davanti</translation>
    </message>
    <message>
        <source>right</source>
        <translation>destra</translation>
    </message>
    <message>
        <source>back</source>
        <translation>dietro</translation>
    </message>
    <message>
        <source>left</source>
        <translation>sinistra</translation>
    </message>
    <message>
        <source>up</source>
        <translation>su</translation>
    </message>
    <message>
        <source>down</source>
        <translation>giù</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Caricamento di %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Salvataggio di %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Errore JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>l’immagine ha più di %1 passate progressive</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>l’immagine progressiva (%1 x %2 pixel) richiederebbe %3 MiB per la decodifica, più dei %4 MiB consentiti; salvata come JPEG baseline viene letta</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Errore PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Impossibile leggere il file RAW della fotocamera: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>I file RAW della fotocamera non possono essere letti in questa versione</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Non è un documento Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Documento Photoshop danneggiato</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Compressione non supportata nel documento Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Impossibile leggere il documento Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Impossibile leggere il documento Photoshop: il file termina dopo %1 dei suoi %2 byte</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>scala di grigi</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>colore indicizzato</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMYK</translation>
    </message>
    <message>
        <source>multichannel</source>
        <translation>multicanale</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>bicromia</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Impossibile leggere il documento Photoshop: la modalità colore %1 a %2 bit per canale non è supportata</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Impossibile leggere %1 righe del documento Photoshop (righe da %2 a %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Documento Photoshop danneggiato: la lunghezza di una sezione va oltre la fine del file</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Impossibile leggere il file TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Impossibile scrivere il file TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Impossibile leggere %1 righe del file TIFF (righe da %2 a %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>la scrittura non è riuscita</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Non avvisare più</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Esportazione HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>File HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Errore del modello: impossibile leggere il modello &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>La pagina non ha un nome file.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Aggiunta dei file di output</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere la pagina &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Errore del modello
Il modello non può copiare &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Il pacchetto non può contenere il nome file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Il pacchetto supererebbe la capacità di un file pacchetto (4 GB, 65534 file).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>L&apos;esportazione è stata annullata; nessun pacchetto è stato scritto.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Scrittura dell&apos;output</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere il file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere il pacchetto &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>La pagina usa il file &apos;%1&apos;, che non può essere letto: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>L&apos;output non viene scritto: verrebbe scritto fuori dalla cartella del progetto &apos;%1&apos;, in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>L&apos;output non viene scritto: prende le sue dimensioni dalla prima immagine, &apos;%1&apos;, che non può essere letta.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>L&apos;output non viene scritto: le sue immagini provengono dal filmato QuickTime VR &apos;%1&apos;, che non può essere letto.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>L&apos;output non viene scritto: prende le sue dimensioni dalla prima immagine del filmato &apos;%1&apos;, che non può essere letto.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>L&apos;output non viene scritto: le sue immagini sarebbero grandi quanto il rettangolo di ritaglio, %1 x %2 pixel, più di quanto possa essere un&apos;immagine (al massimo %3 pixel per lato e %4 megapixel, entro la memoria di questo computer).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>L&apos;output non viene scritto: anche un altro output del progetto scrive &apos;%1&apos;. Assegnare a ogni output un proprio nome file.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Errore del modello
La pagina e i suoi file supererebbero %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>L&apos;output non viene scritto: prende le sue dimensioni dalla prima immagine, &apos;%1&apos;, che non può essere letta: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>File immagine &apos;%1&apos; non trovato.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Impossibile leggere il file immagine &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>L&apos;immagine hotspot %1 del filmato &apos;%2&apos; è danneggiata.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>L&apos;immagine %1 del filmato &apos;%2&apos; è danneggiata.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Il file immagine &apos;%1&apos; è danneggiato.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>L&apos;immagine vuota nella colonna %1, riga %2, stato %3 non può essere pubblicata: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>L&apos;immagine &apos;%1&apos; non può essere pubblicata: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Impossibile leggere il file immagine &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>La valutazione dello schema di sequenza richiede troppo tempo; le immagini della griglia non sono state denominate.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Il file non contiene alcun progetto: il suo elemento radice è vuoto.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>La griglia di immagini di %1 x %2 x %3 x %4 posizioni è troppo grande; sono supportate al massimo %5 posizioni.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Il file è troppo grande per essere un file di progetto.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Errore: %1
Riga %2, colonna %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Il progetto non viene salvato sopra &apos;%1&apos;: il progetto è stato creato da quel file.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Caricamento delle miniature</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Impossibile aprire il file Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Il file è troppo grande per essere un progetto Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>La griglia di immagini di %1 x %2 x %3 posizioni è troppo grande; sono supportate al massimo %4 posizioni.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Il nome base delle immagini contiene caratteri di controllo; lo schema di sequenza non è stato importato.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Il nome file dell&apos;immagine nella colonna %1, riga %2, stato %3 contiene caratteri di controllo; non è stato importato.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Impossibile leggere il filmato QuickTime VR &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; non è un filmato oggetto QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Il filmato QuickTime VR &apos;%1&apos; è danneggiato: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Il filmato QuickTime VR &apos;%1&apos; ha una griglia di %2 x %3 x %4 x %5 immagini; ne sono supportate al massimo %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Errore durante la scrittura del file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere l&apos;immagine degli hotspot &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Il progetto non indica alcun filmato QuickTime VR da cui prendere le immagini.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Impossibile leggere il filmato QuickTime VR &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>La griglia di immagini di %1 x %2 x %3 x %4 posizioni ha una dimensione negativa; colonne, righe, stati e fotogrammi di animazione si contano a partire da 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Il file non è un progetto: contiene &lt;%1&gt; dove un progetto contiene &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>è un&apos;immagine in scala di grigi; vengono lette solo immagini a colori (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>i suoi colori non sono memorizzati come RGB; vengono lette solo immagini a colori (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>non è un file immagine che il programma legge</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>il file è troncato</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
</context>
<context>
    <name>BwPtpCameraControl</name>
    <message>
        <source>PTP</source>
        <translation>PTP</translation>
    </message>
</context>
<context>
    <name>BwSafeFile</name>
    <message>
        <source>A safely written file opens for writing only.</source>
        <translation>Un file scritto in modo sicuro si apre solo in scrittura.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nessun nome file indicato.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 non è un file normale.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Il file non era aperto in scrittura.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Solo %1 di %2 byte sono stati scritti sul disco.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>La cartella %1 non esiste e non può essere creata in %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Lo script richiede più di %1 MB di memoria.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Lo script è stato eseguito per più di %1 secondi.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Il nome di un&apos;impostazione deve avere da 1 a %1 caratteri.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>L&apos;impostazione &apos;%1&apos; supera %2 byte; non viene salvata.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Uno script del piatto rotante può conservare al massimo %1 impostazioni; &apos;%2&apos; non viene salvata.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(un&apos;eccezione senza testo)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Scatto rapido</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Acquisizione immagine (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Scaricamento immagine (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Pausa di acquisizione</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Movimento (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Pausa di movimento</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Completato</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrotto</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Il file immagine &apos;%1&apos; non viene acquisito: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Browser web</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Impossibile avviare il browser web per %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Il programma richiamato è terminato con il codice %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Fotocamera USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Cartelle:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>File HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Immagini:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Server web integrato</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuno</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Riavvia server</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Limite di velocità:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Errore del server web: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Indirizzo: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>L&apos;esportazione legge questo file (un&apos;immagine sorgente, il file di progetto, una maschera, la skin o il modello); non viene sovrascritto.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Si trova fuori dalla cartella scelta per l&apos;output (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementi annidati troppo in profondità</translation>
    </message>
</context>
<context>
    <name>CreateElementUndoCommand</name>
    <message>
        <source>%1 %L2</source>
        <translation>%1 %L2</translation>
    </message>
</context>
<context>
    <name>CropParams</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Ripristina ritaglio.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Ruota immagini:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Preleva un colore di sfondo dall&apos;immagine.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>trasparente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
</context>
<context>
    <name>CurrentLanguage</name>
    <message>
        <source>LTR</source>
        <comment>Writing direction : LTR or RTL</comment>
        <translation>LTR</translation>
    </message>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Traduzione di Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Attenzione: è necessario regolare il ritaglio o usare il &lt;a href=&apos;autocrop&apos;&gt;ritaglio automatico&lt;/a&gt; per eliminare lo sfondo!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Attenzione: la correzione dell&apos;oscillazione potrebbe non dare risultati precisi. Per risultati migliori, regolare i parametri della correzione dell&apos;oscillazione o &lt;a href=&apos;anchorimage&apos;&gt;scegliere un&apos;altra immagine di ancoraggio!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Elaborazione immagini</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Mostra righelli</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modalità di visualizzazione</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Ritaglia</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Ritaglia l&apos;immagine.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Livelli</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Regola i livelli.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Nitidezza</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Aumenta la nitidezza dell&apos;immagine.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>M&amp;aschera</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Disegna maschere.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Trasforma</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Trasforma le immagini.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Riga: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modalità di visualizzazione:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Parametri di ritaglio</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Parametri dei livelli</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Parametri di nitidezza</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Parametri della maschera</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Parametri di trasformazione</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Modifica ritaglio</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Modifica orientamento</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Modifica colore di sfondo</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Modifica livelli</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Modifica temperatura/tinta</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Modifica nitidezza</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Modifica parametro maschera</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Modifica colore maschera</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Modifica bordi maschera</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Crea poligono maschera</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Elimina poligono maschera</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Modifica poligono maschera</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Copia maschera nelle colonne</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Copia maschera nelle righe</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Copia maschera negli stati</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Modifica trasformazione individuale</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Modifica trasformazione della correzione oscillazione</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Modifica immagine di ancoraggio della correzione oscillazione</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Fattore di compressione (solo per JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Cartella immagini:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Seleziona cartella immagini</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Crea progetto:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nome progetto:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertito</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Apri il nuovo progetto dopo l&apos;esportazione:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Salva il formato come predefinito</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>La cartella immagini contiene le immagini di origine; sceglierne un&apos;altra.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; è una delle immagini di origine; scegliere un&apos;altra cartella immagini o un altro schema.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Lo schema assegna il nome &apos;%1&apos; a più di un&apos;immagine.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Scegliere una cartella immagini.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>La conversione si è interrotta.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Impossibile scrivere &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspot punto &amp;&amp; poligono</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Hotspot area</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Elenco hotspot</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Aggiungi hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Aggiungi hotspot punto (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Aggiungi hotspot poligono (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Mostra suggerimenti:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonne</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>righe</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Riga: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>ID skin:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Riutilizza in tutte le colonne</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Riutilizza in tutte le righe</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Riutilizza per lo stato</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Elimina hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Riutilizza hotspot:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Stati</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Aggiungi un nuovo hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Elimina hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Strumento:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Disegna rettangolo.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Disegna rettangolo arrotondato.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Disegna ellisse.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Disegna poligono.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Cancella</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>Elimina gli hotspot selezionati (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>L&apos;immagine non ha un nome file, quindi non è possibile scrivere la sua immagine degli hotspot.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Editor hotspot</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memoria insufficiente!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Tutti i 255 hotspot area sono in uso.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Stato %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Riga %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Colonna %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tutti</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>L&apos;ID dell&apos;hotspot deve essere univoco e non vuoto!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Elimina hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Confermare?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Elimina hotspot</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot punto: fare doppio clic sull&apos;immagine per posizionarlo. Hotspot poligono: fare doppio clic per iniziarlo, fare clic per aggiungere vertici e fare clic con il tasto destro per completarlo.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Salvare le modifiche agli hotspot nel progetto?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Input:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Apri tavolo luminoso</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Posizione del file:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Percorso:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Impostazione sequenza</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stati:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Schema di prova</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>File QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Percorso di base</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>File QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Filmato oggetto QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Tutti i file trovati!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>File &apos;%1&apos; non trovato!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Aggiungere le singole immagini nella finestra Tavolo luminoso.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Dimensioni immagine:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stati:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Immagini di input:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Immagini di riserva:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Tavolo luminoso (sola lettura)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Tavolo luminoso</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Modifica dimensioni griglia</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Una griglia di %1 x %2 x %3 immagini è troppo grande.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Stato %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importa immagini</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>File di output:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>File di output</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Apri skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Larghezza immagine:</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation>Larghezza finestra</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Altezza finestra</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantieni proporzioni</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Attiva zoom</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Predefinito:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Massimo:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Modalità movimento automatico</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Riproduzione automatica</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocità:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Ritardo:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Casella di testo hotspot</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visibile:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raggio:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordo:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspot poligono</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Modalità vista:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Colore di sfondo:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Colore del bordo:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifica...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>File...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Rotellina del mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverti</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Attiva file HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Parametri del modello</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Output del modello</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>HTML (.htm)</source>
        <translation>HTML (.htm)</translation>
    </message>
    <message>
        <source>HTML (.html)</source>
        <translation>HTML (.html)</translation>
    </message>
    <message>
        <source>Template Output File</source>
        <translation>File di output del modello</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Tutti (*.*)</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputFlash</name>
    <message>
        <source>Adobe Flash (*.swf)</source>
        <translation>Adobe Flash (*.swf)</translation>
    </message>
    <message>
        <source>Smoothing:</source>
        <translation>Smussatura:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirisoluzione</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Output Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Flash 8</source>
        <translation>Flash 8</translation>
    </message>
    <message>
        <source>Flash 9</source>
        <translation>Flash 9</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation>JPEG con alfa</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Immagini vuote:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Ripeti l&apos;immagine precedente</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Dimensioni finestra immagine:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Frequenza fotogrammi:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Ridimensionamento dello stage:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Ridimensionamento immagine:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skin/Controller</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Controller esterno:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ancoraggio:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>attivato</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Testo di caricamento:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Barra di caricamento:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordo:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Riempimento:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Immagine di caricamento:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Apri...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Download/Anteprima</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Seppia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Qualità anteprima:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Risoluzione:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilità:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inerzia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Disattiva nel browser</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastiera:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Sicurezza locale:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Consenti accesso alla rete</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Consenti l&apos;accesso ai file locali o alla rete se il file SWF viene caricato localmente.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contestuale</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Aggiungi la voce &apos;Schermo intero&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Testo del collegamento:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Caricamento (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Immagine di precaricamento</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>File di configurazione %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirisoluzione</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Output HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Percorso di output delle immagini:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Cartella per le immagini dell&apos;oggetto</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Precaricamento:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>precarica tutte le immagini</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Dimensioni finestra immagine:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visibile:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Ridimensionamento immagine:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato immagine:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Converti SVG in PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Cartella per le immagini della skin</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilità:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inerzia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Doppio clic:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastiera:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Impostazioni immagine</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Dimensioni finestra:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Stato %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Stato con pulsante premuto:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Filmato QuickTime VR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Output QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualità immagine:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Server web</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Immagini/Editor skin</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferenze</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Impostazioni generali</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Output:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Conferma sovrascrittura</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Crea dopo aver impostato i parametri</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Salva i file TIFF compressi</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Aggiornamenti:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Controlla gli aggiornamenti ogni 7 giorni</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Includi versioni beta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Barra degli strumenti:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Nascondi la barra degli strumenti File</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Acquisizione:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Mostra i messaggi di debug nella finestra del registro</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Ripristina avvisi</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Finestre di avviso:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Scegli...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Cartella skin:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Seleziona la cartella skin predefinita</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Cartella controller:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Seleziona la cartella controller predefinita</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Cartella modelli:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Seleziona la cartella modelli predefinita</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Cartella piatti rotanti:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Seleziona la cartella piatti rotanti predefinita</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Cartella predefinita:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Suffisso file:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Impostazioni del server web integrato</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Apri output HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Usa il server web integrato</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Accesso alla rete:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Solo host locale</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Se selezionato, il server web rimane in ascolto solo sull&apos;indirizzo localhost.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Impostazioni immagini/editor skin</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangolo</translation>
    </message>
    <message>
        <source>Hermite</source>
        <translation>Hermite</translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation>Hanning</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>Hamming</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>Blackman</translation>
    </message>
    <message>
        <source>Gaussian Blurry</source>
        <translation>Gaussiano morbido</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gaussiano nitido</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Quadratico</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cubico</translation>
    </message>
    <message>
        <source>Catmull-Rom</source>
        <translation>Catmull-Rom</translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation>Mitchell</translation>
    </message>
    <message>
        <source>Lanczos2</source>
        <translation>Lanczos2</translation>
    </message>
    <message>
        <source>Lanczos3</source>
        <translation>Lanczos3</translation>
    </message>
    <message>
        <source>Blackman/Bessel</source>
        <translation>Blackman/Bessel</translation>
    </message>
    <message>
        <source>Blackman/sinc</source>
        <translation>Blackman/sinc</translation>
    </message>
    <message>
        <source>Interpolation Filter:</source>
        <translation>Filtro di interpolazione:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Un valore più alto offre una qualità migliore nelle finestre di anteprima, ma richiede anche più memoria principale.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Dimensioni immagine di anteprima:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Editor skin:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Ricorda i pannelli delle proprietà aperti</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>È necessario riavviare l&apos;applicazione per attivare la lingua selezionata.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Chiusura:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Esci alla chiusura dell&apos;ultima finestra</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Dati utente</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titolo:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autore:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Data e ora:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informazioni:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commento:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Controllo</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Orizzontale:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>inverso</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticale:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Scambia:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>orizzontale/verticale</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vista predefinita</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonna:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Ripristina la vista predefinita</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Vai a</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Vai alla vista predefinita</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Imposta</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Usa la vista attuale come vista predefinita</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametri di visualizzazione</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Vista predefinita</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Salvare la vista attuale come vista predefinita del filmato oggetto?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Editor skin</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Albero</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Proprietà</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Taglia azione</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Taglia azioni</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Taglia modificatore</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Taglia modificatori</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Taglia elementi</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Taglia elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Crea elemento di testo incollando</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Incolla azioni</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Incolla azione</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Incolla modificatori</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Incolla modificatore</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Incolla elementi</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Incolla elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Crea rettangolo</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Crea elemento di testo</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Crea elemento esterno</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Crea modello hotspot</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Crea elemento marcatore</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Crea contenitore</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Importa nuove immagini</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Crea elemento immagine</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Crea elementi immagine</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Importa nuovi pulsanti</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Crea pulsante</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Crea pulsanti</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importa SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Crea elemento SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Crea elementi SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Importa SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Crea elemento Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Crea elementi Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>File SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>File SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Aggiungi barra di caricamento predefinita</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Caricamento...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Sblocca nell&apos;editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Blocca nell&apos;editor</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Sposta elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Sposta elementi</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Ridimensiona elementi</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Ridimensiona elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Elimina elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Elimina elementi</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Riordina elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Riordina elementi</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Modifica elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Modifica elementi</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Converti immagine &quot;%1&quot; in pulsante</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Converti immagini in pulsanti</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Allinea elementi</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Distribuisci elementi</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Elimina tutti i modificatori</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Elimina tutte le azioni</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Crea azione</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Modifica azione</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Riordina azione</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Elimina azione</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Crea modificatore</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modifica modificatore</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Riordina modificatore</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Elimina modificatore</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Modifica suono</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Elimina suono</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Modifica impostazioni skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Editor skin: modifiche non salvate</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Salvare le modifiche alla skin?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Apri skin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Questo file skin è stato creato con una versione più recente di Skyloom.
Alcune funzioni potrebbero non funzionare.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Salva skin</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Cancella menu</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Aggiungi suono MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Suono MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Aggiungi suoni</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Aggiungi suono</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Crea elemento SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Nessun modello di marcatore</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>È necessario definire un modello di marcatore con l&apos;ID elemento &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Crea marcatore da nodo del tour</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleziona</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Cursore di selezione.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;ontenitore</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Disegna contenitore.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rettangolo</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Disegna rettangolo.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Testo</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Disegna campo di testo.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Immagine</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Aggiungi immagine.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Pulsante</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Aggiungi pulsante.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Aggiungi grafica vettoriale scalabile.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Aggiungi elemento Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Esterno</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Aggiungi immagine esterna o SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Aggiungi modello hotspot.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Bordi superiori</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Centri verticali</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Bordi inferiori</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Bordi sinistri</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Centri orizzontali</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Bordi destri</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Passaggio del mouse</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selezionato</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lementi</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Crea una nuova skin.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Importa skin...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Esporta skin come...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Taglia il contenuto della selezione corrente negli appunti.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Copia il contenuto della selezione corrente negli appunti.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Incolla il contenuto degli appunti nella selezione corrente.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Blocca/sblocca gli elementi selezionati nell&apos;editor.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deseleziona</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aggancia alla griglia</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aggancia alle guide</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Riaggancia vista ad albero</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Sgancia vista ad albero</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Riaggancia vista proprietà</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Sgancia vista proprietà</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Vista ad albero compatta</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Proprietà in modalità singola</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Mostra azioni</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Mostra modificatori</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Aggiungi suono...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Aggiungi la barra di caricamento predefinita alla skin corrente.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Vista ad albero</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Vista proprietà</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Chiudi l&apos;editor skin.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Errore durante la scrittura del file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>La skin viene aperta senza le parti che non possono essere lette.</translation>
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
        <translation>Finestra a comparsa:</translation>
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
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Informazioni su %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisione</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Guida:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Pagina della guida</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>E-mail:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Piatto rotante</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Controllo fotocamera/piatto rotante</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Scatta</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Esegui uno scatto di prova.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Attiva/disattiva &amp;Live View</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Attiva/disattiva la Live View.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Riscatta</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Riscatta l&apos;immagine corrente.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Riga: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stato: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Ruota immagini:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modalità di visualizzazione:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Sgancia anteprima</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Sgancia la Live View in una finestra mobile.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivi</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Collega fotocamera</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Collega piatto rotante</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Fotocamera:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Piatto rotante:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Modifica dati utente</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>File di progetto:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuovo progetto</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Cartelle numerate</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Sceglie automaticamente un nome di cartella.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modello:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Percorso immagini</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Percorso immagini:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Righe:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stati:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonne:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensioni:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Acquisizione:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Riga:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stato:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Più opzioni</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Scatto</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Scatto:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Ritardo prima dello scatto:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Ritardo dopo lo scatto:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Origine immagini</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Cartella monitorata</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Cartella monitorata:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Cartella monitorata per le immagini di input</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modalità:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Collega</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Archiviazione:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Scatta in RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Interlacciato</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Rinomina file immagine:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Schema:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Origine immagini:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Impostazioni fotocamera</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Programma di esposizione:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Numero f:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Otturatore:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Bilanciamento del bianco:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato immagine:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressione:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Impostazione piatto rotante</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Sgancia il controllo del piatto rotante in una finestra mobile.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Controllo piatto rotante</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Avvia acquisizione</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Avvia scatto rapido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Passo singolo</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Interrompi acquisizione</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Dimensioni immagine:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Riaggancia anteprima</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Aggancia la Live View alla finestra principale.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Aggancia il controllo del piatto rotante alla finestra principale.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;predefinito&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>È possibile usare anche campi dei dati utente come title o author (tutto in minuscolo).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Meno opzioni</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Stato %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Nessuna fotocamera collegata!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Nessun piatto rotante collegato!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Scegliere prima il percorso delle immagini.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>In modalità scatto rapido la fotocamera viene fatta scattare dal piatto rotante.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Assicurarsi che ci sia un collegamento di scatto tra il piatto e la fotocamera!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Scollega fotocamera</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Scollega piatto rotante</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Nessuna fotocamera trovata. Collegare una fotocamera tramite USB e accenderla.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Linea guida</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Specchiata</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globale</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloccata</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Elimina tutti i modificatori</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Elimina tutte le azioni</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>L&apos;output non ha un nome file.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Impossibile codificare l&apos;immagine degli hotspot &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Impossibile caricare la skin &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>L&apos;output non viene scritto: la skin &apos;%1&apos; non può essere letta per intero.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Impossibile leggere dal file &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere il file &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Le immagini non hanno dimensioni: il rettangolo di ritaglio è vuoto.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>La finestra del lettore non ha dimensioni.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Le immagini pubblicate non avrebbero dimensioni.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>L&apos;output non viene scritto: la sua finestra del lettore di %1 x %2 pixel è troppo grande. Le immagini vengono create alle dimensioni della finestra e un lato può misurare al massimo %3 pixel.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>L&apos;output non viene scritto: la larghezza della sua finestra del lettore, &quot;%1&quot;, non è un numero intero di pixel da 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>L&apos;output non viene scritto: l&apos;altezza della sua finestra del lettore, &quot;%1&quot;, non è un numero intero di pixel da 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>L&apos;output non viene scritto: le sue immagini sarebbero di %1 x %2 pixel; un lato può misurare al massimo %3 pixel.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;esportazione è stata annullata.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Aggiunta delle immagini</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Tessere immagine</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Il filmato non viene scritto: un&apos;immagine non può essere letta.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Impossibile scrivere le immagini del filmato: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Il testo della skin &quot;%1&quot; è stato interrotto: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Skin non trovata</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Impossibile aprire la skin &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Aggiunta delle immagini</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Crea output Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>L&apos;output non ha un nome file.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Impossibile leggere il modello del lettore Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Le immagini pubblicate non avrebbero dimensioni.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Scrittura del file</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Impossibile creare una parte del filmato.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Percentuale</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Esportazione immagini</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Esportazione hotspot</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Uno schema di sequenza è un&apos;espressione di script valutata una volta per ogni casella della griglia; il suo valore è il nome del file dell&apos;immagine di quella casella, relativo alla cartella di input. A ogni valutazione sono definiti questi nomi:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>la posizione della casella, ciascuna contata da 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>la dimensione della griglia</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; riempito a sinistra con &lt;code&gt;fill&lt;/code&gt; (uno spazio se omesso) fino a &lt;code&gt;width&lt;/code&gt; caratteri; &lt;code&gt;fill&lt;/code&gt; è la stessa funzione</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>lo stesso, riempito a destra</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>i metadati del progetto, quando sono noti</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Esempi per una griglia di 36 colonne e 2 righe:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Colonna %1, riga %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Schema</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>La finestra Input mostra, mentre si digita, i nomi che lo schema dà per la prima e l&apos;ultima casella. Uno schema che dura troppo o non dà alcun testo mostra un testo di errore al posto di un nome.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>it</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Un progetto dispone le fotografie di un oggetto in una griglia: le colonne sono le posizioni intorno all&apos;oggetto, le righe le elevazioni, gli stati varianti dell&apos;oggetto. Tutto il resto del filmato (elaborazione, parametri di visualizzazione, metadati, hotspot e output) è salvato nel file di progetto (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Schemi di sequenza</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Conteggio delle posizioni</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Disegnare maschere e hotspot</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Controllo degli aggiornamenti</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>La finestra Input sceglie da dove provengono le immagini:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Immagini singole&lt;/b&gt;: le immagini si aggiungono e si dispongono nella finestra Tavolo luminoso (Input › Apri tavolo luminoso oppure il pulsante Tavolo luminoso della finestra principale).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Sequenza di immagini&lt;/b&gt;: le immagini di una cartella i cui nomi di file seguono uno schema; ogni casella della griglia riceve il nome che lo schema le dà.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Colonne, righe e stati si contano da 0 ovunque sia mostrata una posizione: nell&apos;anteprima dello schema della finestra Input, nei suggerimenti del tavolo luminoso e nel suo elenco degli stati.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>I poligoni delle maschere (Elaborazione immagini, Maschere) e i poligoni e i punti degli hotspot (Editor hotspot) iniziano con un &lt;b&gt;doppio clic&lt;/b&gt; sull&apos;immagine. Gli altri vertici di un poligono seguono con clic singoli; un clic destro lo termina.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Guida › Controlla aggiornamenti legge un feed di aggiornamenti (un indirizzo HTTPS). Per impostazione predefinita non è impostato alcun feed, quindi nessun controllo parte da solo. Per usarne uno, inserire il suo indirizzo come &lt;code&gt;url&lt;/code&gt; nella sezione &lt;code&gt;[versioncheck]&lt;/code&gt; del file delle impostazioni del programma, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>l&apos;indirizzo HTTPS del feed</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Senza finestra il programma crea gli output di un file di progetto, o di una cartella di immagini inserita in un progetto modello:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opzioni</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>cartella-immagini</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opzione</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>mostrare prima la finestra di elaborazione immagini, dei parametri di visualizzazione o dei dati utente</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>scrivere il file di progetto nella cartella delle immagini</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>non creare alcun output</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>consentire la scrittura di output fuori dalla cartella del progetto; senza questa opzione un tale output viene rifiutato</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>registrare in spinforge.log nella cartella corrente</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Un&apos;esportazione non sostituisce mai un file letto dal progetto (le sue immagini, il file di progetto, le maschere degli hotspot, la skin o il modello di pagina).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Esportazione batch</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Poligono</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>ID skin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Poligono</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Impossibile leggere l&apos;immagine degli hotspot &apos;%1&apos;. Viene mantenuta così com&apos;è, a meno che non si dipinga su questa immagine.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>L&apos;immagine degli hotspot &apos;%1&apos; è di %2 x %3 pixel, l&apos;immagine di %4 x %5. Viene mostrata la parte sovrapposta; il file viene mantenuto così com&apos;è, a meno che non si dipinga su questa immagine.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Il nome file &apos;%1&apos; esce dalla cartella di output.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>La pagina e i suoi file supererebbero %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Un&apos;immagine di anteprima di %1 x %2 pixel è troppo grande: nessun lato può superare %3 pixel.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(un valore senza testo)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Il modello creerebbe più di %1 file.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Il modello aggiungerebbe più di %1 file.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Colore di sfondo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Schermo intero senza bordi</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Player Flash di riserva</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Filmato oggetto Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Oggetto Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Preferisci Flash se disponibile</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Mostra tabella dei dati utente</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Includi tabella dei dati utente</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Colore del bordo della tabella</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Colore del testo della tabella</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Colore di sfondo della tabella</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML incorporato</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Crea manifest della cache HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Opzioni avanzate:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Attiva interfaccia JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pacchetto Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Tutti i file dell&apos;output in un unico file pacchetto, per il server web integrato e per la condivisione.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Mostra controller QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Usa DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Il suono viene riprodotto nel lettore audio della pagina.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Incorpora file audio</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>File audio</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Titolo del suono</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>an option&apos;s label</comment>
        <translation>%1:</translation>
    </message>
</context>
<context>
    <name>JavaScriptSkin</name>
    <message>
        <source>There is no skin to generate.</source>
        <translation>Non c&apos;è alcuna skin da generare.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Impossibile scrivere questi file della skin: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>La cartella delle immagini della skin &quot;%1&quot; deve essere una cartella relativa allo script della skin.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Ripristina livelli.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tinta:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Preleva un colore neutro.</translation>
    </message>
</context>
<context>
    <name>Main</name>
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
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Preleva un colore della maschera dall&apos;immagine.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Sfumatura:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Maschera dal bordo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Poligono attivo</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Riutilizza in tutte le colonne</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Riutilizza in tutte le righe</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Riutilizza in tutti gli stati</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Copia la maschera in tutte le colonne.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Copia la maschera in tutte le righe.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Copia la maschera in tutti gli stati.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Verrà creata una copia della maschera in ogni colonna.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Verrà creata una copia della maschera in ogni riga.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Verrà creata una copia della maschera in ogni stato.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Copia maschera</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Confermare?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Fare doppio clic sull&apos;immagine per iniziare un poligono, fare clic per aggiungere vertici e fare clic con il tasto destro per completarlo.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Impostazioni modificatore</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificatore</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destinazione:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origine:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Fattore:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Spostamento:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modificatore</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fattore</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Spostamento</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Riscatta</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Impossibile riscattare!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Mostra nella finestra di anteprima</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Trascina/Scorri</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Assoluto</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Joystick</translation>
    </message>
</context>
<context>
    <name>ObjectFlashOutputGroupBox</name>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Image width: %1, Flash %2</source>
        <translation>Larghezza immagine: %1, Flash %2</translation>
    </message>
</context>
<context>
    <name>ObjectHtmlOutputGroupBox</name>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation>Larghezza immagine: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Immagini singole</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Striscia di immagini</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Sequenza di immagini</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>File: %1
Dimensioni: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Colonna %1, riga %2, stato %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Inverti ordine</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Ordina per nome file</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Sposta immagini</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Ricerca delle immagini</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Aggiunta delle immagini</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Aggiungi immagini</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n file non è un&apos;immagine ed è stato escluso:
%1</numerusform>
            <numerusform>%n file non sono immagini e sono stati esclusi:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Tavolo luminoso</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>Impossibile leggere %n immagine, che viene mostrata come segnaposto:
%1</numerusform>
            <numerusform>Impossibile leggere %n immagini, che vengono mostrate come segnaposto:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Rimuovi immagini</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Crea un nuovo progetto.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Apri progetto.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Salva il progetto.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salva con nome...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Salva il progetto con un altro nome.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Salva come predefinito</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Salva le impostazioni correnti come predefinite.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Ripristina predefiniti</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Ripristina le impostazioni predefinite correnti alle impostazioni predefinite di sistema.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Salva come droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Salva come droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Salva come modello...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Impostazioni...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Informazioni su %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Guida in linea</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Editor skin...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Avvia l&apos;editor skin.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Server web integrato...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Mostra la finestra del server web integrato.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Controllo fotocamera/piatto rotante...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Mostra la finestra di controllo della fotocamera e del piatto rotante.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>File recenti</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nuovo da modello</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Aggiornamento del progetto</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>File di progetto %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>File di progetto Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Cancella menu</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>nuovo_progetto</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Salva file di progetto %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifiche non salvate</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvare le modifiche?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Ripristina impostazioni predefinite</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Ripristinare davvero le impostazioni predefinite alle impostazioni predefinite di sistema?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Salva come modello</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome del modello</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Il nome di un modello non può contenere &quot;/&quot; né iniziare con &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; esiste già. Sostituirlo?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Il progetto deve essere salvato prima di esportare il primo file.
La cartella del progetto viene usata come base per tutti i file esportati.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Crea tutto</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Tutti i file di output verranno ricreati e sovrascritti! Continuare?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Creazione del file %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Acquisisci input</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Seleziona input</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Seleziona il formato di input e le immagini.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Tavolo luminoso</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Apri il tavolo luminoso per aggiungere e riordinare le immagini.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Elabora immagini</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Ritaglia e modifica le immagini.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Converti le immagini e crea un nuovo progetto.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametri di visualizzazione</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Modifica i parametri di visualizzazione e la vista predefinita.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dati utente</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Modifica i campi dei dati utente (informazioni aggiunte al file di output).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Modifica/aggiungi hotspot.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nuovo formato di output:</translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation>HTML5</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>QuickTime</source>
        <translation>QuickTime</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Aggiungi un nuovo formato di output.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Apri dopo la creazione</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Crea tutti i file di output.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Colonna iniziale</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Riga iniziale</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Stato iniziale</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspot definiti</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>File di progetto</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Dimensioni immagine</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 colonne, %L2 righe</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Apri il controllo della fotocamera e del piatto rotante.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Chiudi la finestra di questo progetto.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Chiudi tutte le finestre ed esci.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Guida in linea</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Impossibile scrivere la pagina della guida nella cartella dei dati del programma.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Impossibile caricare il progetto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Crea output</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>L&apos;output viene scritto fuori dalla cartella del progetto &apos;%1&apos;, in:
%2

I file presenti lì con i nomi dell&apos;output vengono sostituiti. Scrivere lì?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Impossibile aprire &apos;%1&apos;: il file o la cartella non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>È stato trovato %n problema. I primi %1:</numerusform>
            <numerusform>Sono stati trovati %n problemi. I primi %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Gli output di un tipo che questo programma non conosce restano nel file di progetto, ma non vengono mostrati né creati: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parametri</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Crea file di output</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Apri file di output</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Rimuovi formato di output</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 MB</translation>
    </message>
    <message>
        <source>%L1 kB</source>
        <translation>%L1 kB</translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation>File: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Creare ora il file di output &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Il progetto deve essere salvato prima di esportare il primo file.
La cartella del progetto viene usata come base per tutti i file esportati.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Crea output</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Il file &apos;%1&apos; verrà ricreato e sovrascritto! Continuare?</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
</context>
<context>
    <name>ObjectQtvrOutputGroupBox</name>
    <message>
        <source>QTVR</source>
        <translation>QTVR</translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation>Larghezza immagine: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Impostazioni di base</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Dimensione tessere del livello:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome file:</translation>
    </message>
    <message>
        <source>tiles/img%c_l%r_%y_%x.jpg</source>
        <translation>tiles/img%c_l%r_%y_%x.jpg</translation>
    </message>
    <message>
        <source>tiles_$n/img%c_l%r_%y_%x.jpg</source>
        <translation>tiles_$n/img%c_l%r_%y_%x.jpg</translation>
    </message>
    <message>
        <source>tiles/img_%C/l%L/%00Y_%00X.jpg</source>
        <translation>tiles/img_%C/l%L/%00Y_%00X.jpg</translation>
    </message>
    <message>
        <source>tiles/img_%c/l_%l/c_%x/tile_%y.jpg</source>
        <translation>tiles/img_%c/l_%l/c_%x/tile_%y.jpg</translation>
    </message>
    <message>
        <source>Generate Files</source>
        <translation>Genera file</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Sovrapposizione:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Sovrapposizione di 1 pixel</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Aggiungi una sovrapposizione di un pixel alle tessere per evitare giunzioni visibili.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Memoria immagini grezze:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Memoria bitmap:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Dimensione coda di download:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Dimensione coda di decodifica:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Incorpora</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Carica all&apos;avvio</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Decodifica all&apos;avvio</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Metti in cache all&apos;avvio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Aggiungi un nuovo livello.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Rimuovi livello.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Aggiungi livelli</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Aggiungere i livelli automaticamente?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Nessuna immagine composita. Salvare con &apos;Massimizza compatibilità&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Sempre nascosti</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Sempre visibili</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Mostra corrente</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Ruota una volta</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Atomi QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Impossibile scrivere il filmato &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: traccia immagini</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Il filmato &apos;%1&apos; non viene scritto: un&apos;immagine non può essere letta.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: traccia hotspot</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: scrittura del file</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>l&apos;intestazione del filmato supera %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>impossibile decomprimere l&apos;intestazione compressa del filmato</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>il file termina all&apos;interno di un atomo prima di qualsiasi intestazione del filmato</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>il file non contiene alcuna intestazione del filmato</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>il filmato non ha tracce oggetto QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>la sua descrizione dell&apos;oggetto manca o è illeggibile</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>la sua intestazione del filmato è troncata</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>non ha alcuna traccia di immagini</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>la sua descrizione dell&apos;oggetto indica una griglia di %1 x %2 x %3 immagini</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n immagine si trova oltre la fine del file; il file è troncato</numerusform>
            <numerusform>%n immagini si trovano oltre la fine del file; il file è troncato</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>la sua descrizione dell&apos;oggetto e la sua temporizzazione indicano %1 x %2 x %3 viste x %4 fotogrammi, ma la sua traccia di immagini contiene %5 immagini</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Con la finestra</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Senza bordo</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Adattamento esatto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostra tutto</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Orizzontale</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticale</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Colonna %1, riga %2, stato %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Colonna %1, riga %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Per una descrizione dettagliata consultare la &lt;a href=&quot;%1&quot;&gt;pagina della guida&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Ripristina parametri di nitidezza.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Fattore:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raggio:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixel</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Soglia:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>livelli</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Il file %1 non è un file skin: non contiene skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Errore: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Errore: %1
Riga %2, colonna %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Impossibile leggere l&apos;immagine &quot;%1&quot; dell&apos;elemento &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Il motore web che esegue l&apos;anteprima si è arrestato (codice di uscita %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>L&apos;anteprima non ha una cartella per i suoi file: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Impossibile scrivere lo script del lettore in %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Anteprima dal vivo</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Impossibile generare la skin: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Impossibile scrivere la pagina di anteprima: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Panoramica a sinistra</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Panoramica a destra</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Inclina in alto</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Inclina in basso</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Vai all&apos;URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Apri il panorama successivo</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vista predefinita</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Vai alla vista predefinita</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Vai alla vista</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Attiva/disattiva schermo intero</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Passa a schermo intero</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Imposta posizione elemento</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Modifica posizione elemento</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Alterna posizione elemento</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Imposta posizione relativa</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Modifica posizione relativa</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Imposta angolo elemento</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Modifica angolo elemento</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Alterna angolo elemento</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Avvia rotazione automatica</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Ferma rotazione automatica</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Attiva/disattiva rotazione automatica</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Imposta scala elemento</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Modifica scala elemento</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Alterna scala elemento</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Imposta alfa elemento</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Modifica alfa elemento</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Alterna alfa elemento</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Nascondi elemento</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Mostra elemento</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Riproduci video</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Ferma video</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Pausa video</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Avanti video</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Indietro video</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Alterna visibilità elemento</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Simula clic</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Imposta testo</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Riproduci contenuto multimediale</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Ferma contenuto multimediale</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Metti in pausa contenuto multimediale</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Riproduci/pausa contenuto multimediale</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Attiva contenuto multimediale</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Imposta volume</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Modifica volume</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Modifica stato vista</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Modifica modalità visualizzatore</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Modifica modalità poligoni</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inizializzazione</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Inizializzazione visualizzatore</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Clic del mouse</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Doppio clic del mouse</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Premuto</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Pulsante del mouse premuto</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Pulsante del mouse rilasciato</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Ingresso del mouse</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Uscita del mouse</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Passaggio del mouse</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Caricato</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ricarica</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Livelli caricati</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Ricarica livelli</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Passa a schermo intero</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Esci da schermo intero</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Scala X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Scala Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Sposta X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Sposta Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Panoramica</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Panoramica nord</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Panoramica)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Inclinazione</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Inclinazione)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Campo visivo</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(Campo visivo)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(Campo visivo)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Mouse X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Mouse Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Area di lavoro</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margini</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenitore</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rettangolo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Immagine SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>File SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Immagine esterna</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Modello hotspot</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Marcatore di nodo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suono</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificatori</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Larghezza:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Griglia:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Alto:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Sinistra:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Destra:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Basso:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Questo ID è già assegnato a un altro elemento!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posizione:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ancoraggio:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Dimensione:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Ridimensionamento:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angolo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visibile:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Cursore a mano:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID proxy hotspot:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Limita output:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Non usare in Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Non usare in HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Livello:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Ciclo:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Esporta nel primo fotogramma</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normale:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Immagine:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Cambia immagine</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Cambia file SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>File SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Cambia immagine SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>File SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Dimensione: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambia...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Mascheratura:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Sfondo:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Attivato:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Colore:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordo:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raggio:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Testo:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Allineamento:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrato</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Giustificato</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>A capo automatico</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Dimensione automatica</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra di scorrimento</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Converti in pulsante</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Passaggio del mouse:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selezionato:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>PNG</source>
        <translation>PNG</translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation>JPEG</translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation>JPEG con alfa</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualità:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bassa</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Caricamento:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Scarica il file SWF quando è nascosto</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL esterno:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Distorsione 3D:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Distanza 3D:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Nodo/tag del tour:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Clona come normale:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Clona come attivo:</translation>
    </message>
</context>
<context>
    <name>SkinTree</name>
    <message>
        <source> (%L1,%L2)</source>
        <translation> (%L1,%L2)</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Livello: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Sblocca nell&apos;editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Blocca nell&apos;editor</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Incolla azione</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Incolla azioni</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Incolla modificatore</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Incolla modificatori</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Incolla elemento</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Incolla elementi</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Elimina tutte le azioni</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Elimina tutti i modificatori</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>File di progetto %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostra nel gestore file</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Apri nel Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Un livello di tessere non ha larghezza.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>La dimensione delle tessere del livello deve essere di almeno 1 pixel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Le tessere di &apos;%1&apos; non vengono scritte: l&apos;immagine non può essere letta. Le tessere scritte prima restano.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Impossibile codificare la tessera.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Impossibile scrivere la tessera &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Il livello di tessere largo %1 pixel sarebbe di %1 x %2 pixel, più di %3 MB di pixel; scegli un livello più stretto.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Spostamento individuale</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Correzione oscillazione</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Immagine di ancoraggio:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Spostamento principale:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Spostamento secondario:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Spostamento riga</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Alfa di supporto:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Aggiungi suono</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Non è stato possibile scrivere tutte le immagini della skin.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Il membro ZIP &quot;%1&quot; è danneggiato (CRC non corrispondente).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>L&apos;archivio ha %1 membri; un archivio ZIP ne contiene al massimo %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>L&apos;archivio supera 4 GiB, più di quanto possa contenere un archivio ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>L&apos;archivio usa estensioni ZIP64, che non sono supportate.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>La directory dell&apos;archivio ZIP è danneggiata.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Il file non è un archivio ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>L&apos;archivio ZIP è danneggiato al byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>L&apos;archivio ZIP è troncato.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>L&apos;archivio ZIP è troncato: manca la sua directory.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Il membro ZIP &quot;%1&quot; ha un nome non sicuro ed è stato saltato.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>L&apos;archivio ZIP è troncato nel membro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Il membro ZIP &quot;%1&quot; usa il metodo di compressione %2, che non è supportato.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Il membro ZIP &quot;%1&quot; dichiara una dimensione impossibile di %2 byte.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>L&apos;archivio ZIP si decomprime in più di %1 byte; il membro &quot;%2&quot; è stato saltato.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>L&apos;archivio ZIP si decomprime in più di %1 byte; il membro &quot;%2&quot; non è stato decompresso.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Il membro ZIP &quot;%1&quot; si decomprime in %2 byte, più dei %3 consentiti; è stato saltato.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Il nome &quot;%1&quot; non può essere salvato in un archivio ZIP: contiene caratteri di controllo, inizia con &quot;/&quot; o con un&apos;unità, oppure risale con &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>I dati compressi sono danneggiati.</translation>
    </message>
</context>
</TS>
