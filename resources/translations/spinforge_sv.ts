<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Panorering/lutning/FoV:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Panorering/lutning/FoV:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Förskjutning X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Förskjutning X/Y (/gräns X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Skala X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Åtgärdsinställningar</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Källa:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Åtgärd:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Okänd (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Åtgärd</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Lägg till hjälplinje.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Beskärning</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Nivåer</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Skärpa</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformering</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Inget att exportera: ange projektfilerna eller bildmapparna efter -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp och --askud visar en dialogruta, som behöver en skärm: inget exporteras.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Exporten av &apos;%1&apos; avbröts.</translation>
    </message>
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
    <message>
        <source>Batch Export</source>
        <translation>Satsexport</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>Satsexporten rapporterade följande fel:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; skapas inte: den skulle skrivas utanför projektmappen &apos;%2&apos;, i &apos;%3&apos;. Ange --allowoutside för att tillåta det.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Utdata &apos;%1&apos; i projektet &apos;%2&apos; skapas inte: det finns ingen utdata av det slaget.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Inget exporteras: projektet &apos;%1&apos; har ingen utdata.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1-bitars %2</translation>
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
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Ingen uppdateringskälla är angiven. Ange källans adress som &quot;url&quot; i avsnittet [versioncheck] i %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Filen kan inte läsas.</translation>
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
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Allmän</translation>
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
        <translation>Kunde inte skriva %1: %2</translation>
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
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Högdagrar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skuggor</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>ej tillg.</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Rad</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Lägg till </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Ta bort </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Flash-spelarmallen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Skapa Flash-utdata</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Utdata har inget filnamn.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Lägger till hotspots</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: Lägger till metadata</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: Skriver filer</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Skriver fil</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Färgprofilen för en bild kan inte användas (%1); bilden tas som sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Färgprofilen för bilden &apos;%1&apos; kan inte användas (%2); bilden tas som sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>en del av den saknas</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>en del av den finns två gånger</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>den kan inte läsas</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>den har bara %1 byte</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>den är tom</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>den är gjord för %1-pixlar, inte för %2-pixlar</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>dess huvud anger %1 byte, men den har %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>dess delar är felaktigt numrerade</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>dess taggtabell når förbi dess slut</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Bildtransformering...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Bildskalning...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>fram</translation>
    </message>
    <message>
        <source>right</source>
        <translation>höger</translation>
    </message>
    <message>
        <source>back</source>
        <translation>bak</translation>
    </message>
    <message>
        <source>left</source>
        <translation>vänster</translation>
    </message>
    <message>
        <source>up</source>
        <translation>upp</translation>
    </message>
    <message>
        <source>down</source>
        <translation>ned</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Läser in %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Sparar %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG-fel: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>bilden har fler än %1 progressiva genomgångar</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>den progressiva bilden (%1 x %2 pixlar) skulle behöva %3 MiB för avkodning, mer än de tillåtna %4 MiB; sparad som baslinje-JPEG läses den</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG-fel: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Kan inte läsa kamerans råfil: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Kamerans råfiler kan inte läsas i denna version</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Inget Photoshop-dokument</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Skadat Photoshop-dokument</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Komprimering som inte stöds i Photoshop-dokument</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Kan inte läsa Photoshop-dokument: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Kan inte läsa Photoshop-dokument: filen tar slut efter %1 av sina %2 byte</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmapp</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>gråskala</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>indexerade färger</translation>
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
        <translation>flerkanal</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>duplex</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Kan inte läsa Photoshop-dokument: färgläget %1 med %2 bitar per kanal stöds inte</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>%1 rader i Photoshop-dokumentet kunde inte läsas (rad %2 till %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Skadat Photoshop-dokument: längden på ett avsnitt sträcker sig förbi filens slut</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Kan inte läsa TIFF-fil: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Kan inte skriva TIFF-fil: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>%1 rader i TIFF-filen kunde inte läsas (rad %2 till %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>skrivningen misslyckades</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Varna inte igen</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>HTML5-export</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML-fil</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Mallfel: mallen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>Sidan har inget filnamn.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Lägger till utdatafiler</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva sidan &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Mallfel
Mallen får inte kopiera &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Paketet kan inte innehålla filnamnet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Paketet skulle bli större än en paketfil kan rymma (4 GB, 65534 filer).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Exporten avbröts; inget paket skrevs.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Skriver utdata</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva paketet &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Sidan använder filen &apos;%1&apos;, som inte kan läsas: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Utdata skrivs inte: de skulle skrivas utanför projektmappen &apos;%1&apos;, i &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Utdata skrivs inte: de får sin storlek från den första bilden, &apos;%1&apos;, som inte kan läsas.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Utdata skrivs inte: bilderna kommer från QuickTime VR-filmen &apos;%1&apos;, som inte kan läsas.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Utdata skrivs inte: de får sin storlek från den första bilden i filmen &apos;%1&apos;, som inte kan läsas.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Utdata skrivs inte: bilderna skulle bli lika stora som beskärningsrektangeln, %1 x %2 pixlar, större än en bild kan vara (högst %3 pixlar per sida och %4 megapixlar, inom datorns minne).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Utdata skrivs inte: en annan utdata i projektet skriver också &apos;%1&apos;. Ge varje utdata ett eget filnamn.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Mallfel
Sidan och dess filer skulle bli större än %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Utdata skrivs inte: de får sin storlek från den första bilden, &apos;%1&apos;, som inte kan läsas: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Bildfilen &apos;%1&apos; hittades inte.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Bildfilen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Hotspotbild %1 i filmen &apos;%2&apos; är skadad.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Bild %1 i filmen &apos;%2&apos; är skadad.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Bildfilen &apos;%1&apos; är skadad.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Den tomma bilden i kolumn %1, rad %2, tillstånd %3 kan inte publiceras: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Bilden &apos;%1&apos; kan inte publiceras: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Bildfilen &apos;%1&apos; kan inte läsas: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Sekvensmönstret tar för lång tid att beräkna; bilderna i rutnätet namngavs inte.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Filen innehåller inget projekt: dess rotelement är tomt.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Bildrutnätet med %1 x %2 x %3 x %4 platser är för stort; högst %5 platser stöds.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Filen kan inte öppnas!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Filen är för stor för att vara en projektfil.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fel: %1
Rad %2, kolumn %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Projektet sparas inte över &apos;%1&apos;: projektet skapades från den filen.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Läser in miniatyrer</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Vaultlens-filen kan inte öppnas!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Filen är för stor för att vara ett Vaultlens-projekt.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Bildrutnätet med %1 x %2 x %3 platser är för stort; högst %4 platser stöds.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Bildernas basnamn innehåller styrtecken; sekvensmönstret importerades inte.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Filnamnet för bilden i kolumn %1, rad %2, tillstånd %3 innehåller styrtecken; det importerades inte.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>QuickTime VR-filmen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; är ingen QuickTime VR-objektfilm: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>QuickTime VR-filmen &apos;%1&apos; är skadad: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>QuickTime VR-filmen &apos;%1&apos; har ett rutnät med %2 x %3 x %4 x %5 bilder; högst %6 stöds.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fel vid skrivning av filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Kunde inte skriva hotspotbilden &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Projektet anger ingen QuickTime VR-film att hämta bilderna från.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>QuickTime VR-filmen &apos;%1&apos; kan inte läsas: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Bildrutnätet med %1 x %2 x %3 x %4 platser har en negativ storlek; kolumner, rader, tillstånd och animationsbildrutor räknas från 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Filen är inget projekt: den innehåller &lt;%1&gt; där ett projekt innehåller &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>det är en gråskalebild; endast färgbilder (RGB) läses</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>dess färger är inte lagrade som RGB; endast färgbilder (RGB) läses</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>det är ingen bildfil som programmet läser</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>filen är tom</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>filen är avkortad</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Förlopp</translation>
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
        <translation>En säkert skriven fil öppnas endast för skrivning.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Inget filnamn angivet.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 är ingen vanlig fil.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Filen var inte öppnad för skrivning.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Endast %1 av %2 byte nådde disken.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Mappen %1 finns inte.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Mappen %1 finns inte och kan inte skapas i %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Skriptet behöver mer än %1 MB minne.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Skriptet körde längre än %1 sekunder.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>En inställnings namn måste ha 1 till %1 tecken.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Inställningen &apos;%1&apos; är större än %2 byte; den sparas inte.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Ett vridbordsskript kan spara högst %1 inställningar; &apos;%2&apos; sparas inte.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(ett undantag utan text)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Snabbfotografering</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Tar bild (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Hämtar bild (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Paus efter bild</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Roterar (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Paus efter rotation</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Bildfilen &apos;%1&apos; tas inte: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Webbläsare</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Webbläsaren kunde inte startas för %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Det anropade programmet avslutades med kod %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB-kamera %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Kataloger:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>HTML-filer:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Bilder:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Inbyggd webbserver</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Starta om servern</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Hastighetsgräns:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Webbserverfel: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adress: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>Exporten läser den här filen (en källbild, projektfilen, en mask, skalet eller mallen); den skrivs inte över.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Den ligger utanför mappen som valts för utdata (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Mappen %1 kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementen är för djupt nästlade</translation>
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
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Återställ beskärning.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskärning</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientering</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Rotera bilder:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Bakgrund</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Hämta en bakgrundsfärg från bilden.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>genomskinlig</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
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
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Svensk översättning: Spinforge-teamet.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Varning: Du måste justera beskärningen eller använda &lt;a href=&apos;autocrop&apos;&gt;automatisk beskärning&lt;/a&gt; för att skära bort bakgrunden!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Varning: Vinglingskorrigeringen kanske inte ger exakta resultat. För bättre resultat, justera parametrarna för vinglingskorrigering eller &lt;a href=&apos;anchorimage&apos;&gt;välj en annan ankarbild!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Bildbehandling</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Verk&amp;tyg</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Zooma till fönster</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Visa linjaler</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Visningsläge</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Högdagrar</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Beskär</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Beskär bilden.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Nivåer</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Justera nivåer.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Skärpa</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Skärp bilden.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Mask</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Rita masker.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformera</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Transformera bilder.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumn: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rad: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Tillstånd: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Visningsläge:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Beskärningsparametrar</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Nivåparametrar</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Skärpeparametrar</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Maskparametrar</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Transformeringsparametrar</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Ändra beskärning</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Ändra orientering</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Ändra bakgrundsfärg</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Ändra nivåer</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Ändra temperatur/nyans</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Ändra skärpa</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Ändra maskparameter</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Ändra maskfärg</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Ändra maskkanter</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Skapa maskpolygon</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Ta bort maskpolygon</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Ändra maskpolygon</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Kopiera mask till kolumner</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Kopiera mask till rader</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Kopiera mask till tillstånd</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Ändra individuell transformering</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Ändra vinglingskorrigering</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Ändra ankarbild för vinglingskorrigering</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildkvalitet:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Komprimeringsfaktor (gäller endast JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Mönster:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Bildmapp:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Välj bildmapp</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Välj...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Skapa projekt:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projektnamn:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>konverterad</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Öppna nytt projekt efter export:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Spara format som standard</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>Bildmappen innehåller källbilderna; välj en annan.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; är en av källbilderna; välj en annan bildmapp eller ett annat mönster.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Mönstret ger namnet &apos;%1&apos; till mer än en bild.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Välj en bildmapp.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Konverteringen har stoppats.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Kan inte skriva &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Punkt- och polygonhotspots</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Områdeshotspots</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Hotspotlista</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Lägg till hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Lägg till punkthotspot (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Lägg till polygonhotspot (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Visa tips:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolumner</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rader</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumn: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rad: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Tillstånd: </translation>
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
        <translation>Skal-ID:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Återanvänd i alla kolumner</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Återanvänd i alla rader</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Återanvänd för tillstånd</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Ta bort hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Återanvänd hotspots:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumner</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Lägg till ny hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Ta bort hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Verktyg:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Penna</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rita rektangel.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Rita rundad rektangel.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Rita ellips.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Rita polygon.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radera</translation>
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
        <translation>Ta bort markerade hotspots (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>Bilden har inget filnamn, så dess hotspotbild kan inte skrivas.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Hotspotredigerare</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Slut på minne!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Alla 255 områdeshotspots används redan.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Tillstånd %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Rad %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Kolumn %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alla</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>Hotspot-ID:t måste vara unikt och får inte vara tomt!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Ta bort hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Ta bort hotspot(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Punkthotspot: dubbelklicka på bilden för att placera den. Polygonhotspot: dubbelklicka för att påbörja den, klicka för att lägga till hörn och högerklicka för att avsluta den.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Spara ändringarna av hotspots i projektet?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Indata:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Öppna ljusbord</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Filplats:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Sökväg:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Sekvensinställning</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumner:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Mönster:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testa mönster</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>QTVR-fil:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fil:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Bassökväg</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>QTVR-fil</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>QuickTime-objektfilm (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Alla filer hittades!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Filen &apos;%1&apos; hittades inte!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Lägg till de enskilda bilderna i ljusbordsfönstret.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Bildstorlek:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumner:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Indatabilder:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Reservbilder:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Ljusbord (skrivskyddat)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Ljusbord</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Ändra rutnätsstorlek</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Ett rutnät med %1 x %2 x %3 bilder är för stort.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Tillstånd %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importera bilder</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Utdatafil:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Utdatafil</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Öppna skal</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-skal (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Bildbredd:</translation>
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
        <translation>Fönsterbredd</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Fönsterhöjd</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Behåll proportioner</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Aktivera zoom</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Mitt:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Förflyttning:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Automatiskt förflyttningsläge</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Spela automatiskt</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Hastighet:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Fördröjning:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Hotspot-textruta</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Synlig:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Radbrytning</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Bakgrund:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Kantlinje:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Polygonhotspots</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Visningsläge:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Bakgrundsfärg:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Kantlinjefärg:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skal:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Redigera...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Fil...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Mushjul:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Aktivera HTML-fil</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mall:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Mallparametrar</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Mallutdata</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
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
        <translation>Mallens utdatafil</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Alla (*.*)</translation>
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
        <translation>Utjämning:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Flerupplösning</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Flash-utdata</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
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
        <translation>Bildinställningar</translation>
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
        <translation>JPEG med alfa</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildkvalitet:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Tomma bilder:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Upprepa föregående bild</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Bildfönstrets storlek:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildfrekvens:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Scenskalning:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Bildskalning:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skal/kontroll</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Extern kontroll:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ankare:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Inläsning</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>aktiverad</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Inläsningstext:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Inläsningsindikator:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Kantlinje:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Fyllning:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Inläsningsbild:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öppna...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Hämtning/förhandsvisning</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Gråskala</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Färg</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Förhandsvisningskvalitet:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Upplösning:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Känslighet:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Rörelse:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Tröghet</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Inaktivera i webbläsaren</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tangentbord:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Lokal säkerhet:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Tillåt nätverksåtkomst</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Tillåt åtkomst till lokala filer eller nätverk om SWF-filen läses in lokalt.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Snabbmeny</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Lägg till objektet &apos;Helskärm&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Länktext:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Inläsning (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Förinläsningsbild</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>%1-konfigurationsfil (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Flerupplösning</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>HTML5-utdata</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Bildinställningar</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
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
        <translation>Bildkvalitet:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Sökväg för bildutdata:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Mapp för objektbilder</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Förinläsning:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>förinläs alla bilder</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Bildfönstrets storlek:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Bakgrund:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Synlig:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Bildskalning:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skal</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Konvertera SVG till PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Mapp för skalbilder</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Känslighet:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Rörelse:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Tröghet</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Dubbelklick:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Växla helskärm</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tangentbord:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Bildinställningar</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Fönsterstorlek:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Tillstånd %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Tillstånd vid musknapp nedtryckt:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>QuickTimeVR-film (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>QuickTime-utdata</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildkvalitet:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Allmänt</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Webbserver</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Bilder/skalredigerare</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Språk:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Utdata:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Bekräfta överskrivning</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Skapa efter att parametrar angetts</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Spara TIFF-filer komprimerade</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Uppdateringar:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Sök efter uppdateringar var 7:e dag</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Inkludera betaversioner</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Verktygsfält:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Dölj filverktygsfältet</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Fotografering:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Visa felsökningsmeddelanden i loggfönstret</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Återställ varningar</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Varningsdialoger:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Välj...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappar</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Skalmapp:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Välj standardmapp för skal</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Kontrollmapp:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Välj standardmapp för kontroller</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Mallmapp:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Välj standardmapp för mallar</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Vridbordsmapp:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Välj standardmapp för vridbord</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Standardmapp:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Filsuffix:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Inställningar för inbyggd webbserver</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Öppna HTML-utdata:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Använd inbyggd webbserver</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Nätverksåtkomst:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Endast lokal värd</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Om markerad lyssnar webbservern endast på localhost-adressen.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Inställningar för bilder/skalredigerare</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Låda</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangel</translation>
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
        <translation>Gauss, mjuk</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gauss, skarp</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Kvadratisk</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kubisk</translation>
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
        <translation>Interpoleringsfilter:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Ett högre värde ger bättre kvalitet i förhandsvisningsfönstren men kräver också mer arbetsminne.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Förhandsvisningsbildens storlek:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Skalredigerare:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Kom ihåg öppna egenskapspaneler</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Du måste starta om programmet för att aktivera det valda språket.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Stängning:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Avsluta när sista fönstret stängs</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Användardata</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Upphovsperson:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Datum och tid:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Upphovsrätt:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Källa:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Information:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Kommentar:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Kontroll</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horisontellt:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>runt</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>omvänd</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikalt:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Byt:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horisontellt/vertikalt</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standardvy</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolumn:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Återställ standardvy</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gå till</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Gå till standardvy</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ange</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Använd aktuell vy som standardvy</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Visningsparametrar</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Standardvy</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Vill du spara den aktuella vyn som standardvy för objektfilmen?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skalredigerare</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Träd</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Redigerare</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Klipp ut åtgärd</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Klipp ut åtgärder</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Klipp ut modifierare</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Klipp ut modifierare</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Klipp ut element</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Klipp ut elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Skapa textelement genom att klistra in</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Klistra in åtgärder</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Klistra in åtgärd</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Klistra in modifierare</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Klistra in modifierare</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Klistra in element</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Klistra in elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Skapa rektangel</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Skapa textelement</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Skapa externt element</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Skapa hotspotmall</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Skapa markörelement</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Skapa behållare</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Importera nya bilder</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Skapa bildelement</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Skapa bildelement</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Importera nya knappar</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Skapa knapp</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Skapa knappar</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importera SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Skapa SVG-element</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Skapa SVG-element</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Importera SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Skapa Flash-element</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Skapa Flash-element</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-filer (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-filer (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Lägg till standardinläsningsindikator</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Läser in...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Lås upp i redigeraren</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Lås i redigeraren</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Flytta elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Flytta element</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Ändra storlek på element</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Ändra storlek på elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Ta bort elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Ta bort element</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Ordna om elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Ordna om element</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Ändra elementet &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Ändra element</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Konvertera bilden &quot;%1&quot; till knapp</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Konvertera bilder till knappar</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Justera element</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Fördela element</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Ta bort alla modifierare</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Ta bort alla åtgärder</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Skapa åtgärd</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Ändra åtgärd</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Ordna om åtgärd</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Ta bort åtgärd</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Skapa modifierare</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Ändra modifierare</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Ordna om modifierare</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Ta bort modifierare</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Ändra ljud</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Ta bort ljud</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Ändra skalinställningar</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-skal (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Skalredigerare: Osparade ändringar</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Spara ändringarna i skalet?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Öppna skal</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Den här skalfilen skapades med en nyare version av Skyloom.
Vissa funktioner kanske inte fungerar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Spara skal</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Töm menyn</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Lägg till MP3-ljud</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>MP3-ljud (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Lägg till ljud</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Lägg till ljud</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Skapa SWF-element</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Ingen markörmall</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Du måste definiera en markörmall med element-ID &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Skapa markör från turnod</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Markera</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Markeringsmarkör.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;Behållare</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Rita behållare.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rektangel</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rita rektangel.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Rita textfält.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>B&amp;ild</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Lägg till bild.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Knapp</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Lägg till knapp.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Lägg till skalbar vektorgrafik.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Lägg till Flash SWF-element.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Extern</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Lägg till extern bild eller SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Lägg till hotspotmall.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Överkanter</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Vertikala mittpunkter</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Nederkanter</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Vänsterkanter</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Horisontella mittpunkter</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Högerkanter</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Mus över</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Markerad</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Redigera</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lement</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visa</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Skapa ett nytt skal.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Importera skal...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Exportera skal som...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Senaste filer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Klipp ut markeringens innehåll till urklipp.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Kopiera markeringens innehåll till urklipp.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Klistra in urklippets innehåll i den aktuella markeringen.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Lås/lås upp markerade objekt i redigeraren.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Markera alla</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Avmarkera</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Fäst mot rutnät</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Fäst mot hjälplinjer</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Fäst trädvyn igen</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Lösgör trädvyn</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Fäst egenskapsvyn igen</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Lösgör egenskapsvyn</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Kompakt trädvy</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Egenskaper i sololäge</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Visa åtgärder</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Visa modifierare</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Tillstånd</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Direktförhandsvisning</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Lägg till ljud...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Lägg till standardinläsningsindikatorn i det aktuella skalet.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ångra</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Trädvy</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Egenskapsvy</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Stäng skalredigeraren.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fel vid skrivning av filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skal</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Skalet öppnas utan de delar som inte kan läsas.</translation>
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
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Om %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Juridisk information</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revision</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Incheckning:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hjälp:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hjälpsida</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Webb:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>E-post:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Vridbord</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Kamera-/vridbordsstyrning</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Ta bild</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Ta en testbild.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Växla &amp;Live View</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Slå på/av Live View.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>Ta &amp;om</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Ta om aktuell bild.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumn: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rad: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Tillstånd: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Rotera bilder:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Visningsläge:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Högdagrar</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Skuggor</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Lösgör förhandsvisning</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Lösgör Live View till ett flytande fönster.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Anslut kamera</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Anslut vridbord</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Vridbord:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Redigera användardata</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Projektfil:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nytt projekt</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Numrerade mappar</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Väljer ett mappnamn automatiskt.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Mall:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Bildsökväg</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Bildsökväg:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rader:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumner:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensioner:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Fotografering:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rad:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Tillstånd:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Fler alternativ</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Utlösare</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Utlösare:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Fördröjning före utlösning:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Fördröjning efter utlösning:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Bildkälla</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Bevakad mapp</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Bevakad mapp:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Bevakad mapp för indatabilder</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Läge:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Länka</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Flytta</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Lagring:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Fotografera till RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Hämtning:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Varvat</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Byt namn på bildfiler:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Mönster:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Bildkälla:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kamerainställningar</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Exponeringsprogram:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Bländartal:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Slutartid:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Vitbalans:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimering:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Vridbordsinställning</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Lösgör vridbordsstyrningen till ett flytande fönster.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Vridbordsstyrning</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Starta fotografering</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Starta snabbfotografering</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paus</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Ett steg</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Avbryt fotografering</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Bildstorlek:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Fäst förhandsvisningen igen</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Fäst Live View i huvudfönstret.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Fäst vridbordsstyrningen i huvudfönstret.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;standard&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Du kan även använda användardatafält som title eller author (endast gemener).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Färre alternativ</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Tillstånd %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Ingen kamera ansluten!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Inget vridbord anslutet!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Välj bildsökvägen först.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>I snabbfotograferingsläget utlöses kameran av vridbordet.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Se till att det finns en utlösaranslutning från bordet till kameran!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Koppla från kamera</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Koppla från vridbord</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Ingen kamera hittades. Anslut en kamera via USB och slå på den.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Hjälplinje</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixlar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Speglad</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Ta bort alla modifierare</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Ta bort alla åtgärder</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>Utdata har inget filnamn.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Kan inte koda hotspotbilden &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Kan inte läsa in skalet &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Utdata skrivs inte: skalet &apos;%1&apos; kan inte läsas helt.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Kan inte läsa från filen &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva filen &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Bilderna har ingen storlek: beskärningsrektangeln är tom.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Spelarfönstret har ingen storlek.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>De publicerade bilderna skulle inte ha någon storlek.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Utdata skrivs inte: dess spelarfönster på %1 x %2 pixlar är för stort. Bilderna görs i fönstrets storlek, och en sida får vara högst %3 pixlar.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Utdata skrivs inte: bredden på dess spelarfönster, &quot;%1&quot;, är inte ett heltal pixlar från 1 till %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Utdata skrivs inte: höjden på dess spelarfönster, &quot;%1&quot;, är inte ett heltal pixlar från 1 till %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Utdata skrivs inte: dess bilder skulle bli %1 x %2 pixlar; en sida får vara högst %3 pixlar.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Exporten avbröts.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Lägger till bilder</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Delar upp bilder i rutor</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Filmen skrivs inte: en bild kan inte läsas.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Kan inte skriva filmens bilder: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Skaltexten &quot;%1&quot; stoppades: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Skalet hittades inte</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Kan inte öppna skalet &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Lägger till bilder</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Skapa Flash-utdata</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Utdata har inget filnamn.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Flash-spelarmallen &apos;%1&apos; kan inte läsas.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>De publicerade bilderna skulle inte ha någon storlek.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Skriver fil</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>En del av filmen kan inte skapas.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Pixlar</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Bildexport</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Hotspotexport</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Ett sekvensmönster är ett skriptuttryck som beräknas en gång för varje plats i rutnätet; dess värde är filnamnet på platsens bild, relativt till indatamappen. Vid varje beräkning är dessa namn satta:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Värde</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>platsens position, var och en räknad från 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>rutnätets storlek</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; fylld till vänster med &lt;code&gt;fill&lt;/code&gt; (ett blanksteg om det utelämnas) till &lt;code&gt;width&lt;/code&gt; tecken; &lt;code&gt;fill&lt;/code&gt; är samma funktion</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>samma sak, fylld till höger</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>projektets metadata, där den är känd</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Exempel för ett rutnät med 36 kolumner och 2 rader:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Kolumn %1, rad %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mönster</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Indatafönstret visar medan du skriver de namn som mönstret ger för den första och den sista platsen. Ett mönster som kör för länge eller inte ger någon text visar en feltext i stället för ett namn.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>sv</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Ett projekt ordnar fotografierna av ett objekt i ett rutnät: kolumner är positionerna runt objektet, rader höjdlägena, tillstånd varianter av objektet. Allt annat om filmen (bearbetning, visningsparametrar, metadata, hotspots och utdata) sparas i projektfilen (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Sekvensmönster</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Hur positioner räknas</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Rita masker och hotspots</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Sökning efter uppdateringar</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>I indatafönstret väljer du var bilderna kommer ifrån:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Enskilda bilder&lt;/b&gt;: bilderna läggs till och ordnas i fönstret Ljusbord (Indata › Öppna ljusbord eller huvudfönstrets knapp Ljusbord).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Bildsekvens&lt;/b&gt;: bilderna i en mapp vars filnamn följer ett mönster; varje plats i rutnätet får det namn som mönstret ger den.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Kolumner, rader och tillstånd räknas från 0 överallt där en position visas: i indatafönstrets mönsterförhandsvisning, i ljusbordets verktygstips och i dess tillståndslista.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Maskpolygoner (Bildbehandling, Masker) och hotspotpolygoner och -punkter (Hotspotredigerare) börjar med ett &lt;b&gt;dubbelklick&lt;/b&gt; på bilden. Polygonens övriga hörn följer med enkelklick; ett högerklick avslutar den.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Hjälp › Sök efter uppdateringar läser ett uppdateringsflöde (en HTTPS-adress). Inget flöde är inställt som standard, så ingen sökning körs av sig själv. För att använda ett anger du dess adress som &lt;code&gt;url&lt;/code&gt; i avsnittet &lt;code&gt;[versioncheck]&lt;/code&gt; i programmets inställningsfil, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>flödets HTTPS-adress</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Utan fönster skapar programmet utdata för en projektfil, eller för en mapp med bilder som hälls in i ett mallprojekt:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>alternativ</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>bildmapp</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Verkan</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>visa först dialogen för bildbehandling, visningsparametrar eller användardata</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>skriv projektfilen i bildmappen</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>skapa inga utdata</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>låt utdata skrivas utanför projektmappen; utan detta alternativ avvisas sådana utdata</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>logga till spinforge.log i aktuell mapp</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>En export ersätter aldrig en fil som projektet läser (dess bilder, projektfilen, hotspotmasker, skalet eller sidmallen).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Satsexport</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Område</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Polygon</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>Skal-ID</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygon</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Område</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Hotspotbilden &apos;%1&apos; kunde inte läsas. Den behålls som den är om du inte målar på den här bilden.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Hotspotbilden &apos;%1&apos; är %2 x %3 pixlar, bilden %4 x %5. Den överlappande delen visas; filen behålls som den är om du inte målar på den här bilden.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Filnamnet &apos;%1&apos; hamnar utanför utdatamappen.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Sidan och dess filer skulle bli större än %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>En förhandsvisningsbild på %1 x %2 pixlar är för stor: ingen sida får överstiga %3 pixlar.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(ett värde utan text)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Mallen skulle skapa fler än %1 filer.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Mallen skulle lägga till fler än %1 filer.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Helskärm</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Helskärm utan ram</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Flash-reservspelare</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash-objektfilm</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash-objekt</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Föredra Flash om det finns</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Visa tabell med användardata</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Ta med tabell med användardata</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Tabellens kantfärg</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Tabellens textfärg</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Tabellens bakgrundsfärg</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Inbäddad XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Skapa HTML5-cachemanifest</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Avancerade alternativ:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Aktivera JavaScript-gränssnitt</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brambleworks-paket&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Alla utdatafiler i en enda paketfil, för den inbyggda webbservern och för att dela.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Visa QuickTime-kontroller</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Använd DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Ljudet spelas i sidans egen ljudspelare.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Bädda in ljudfil</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Ljudfil</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Ljudets titel</translation>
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
        <translation>Det finns inget skal att generera.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Dessa skalfiler kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Skalets bildmapp &quot;%1&quot; måste vara en mapp relativt till skalskriptet.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Återställ nivåer.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Vitbalans</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Nyans:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Välj en neutral färg.</translation>
    </message>
</context>
<context>
    <name>Main</name>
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
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Hämta en maskfärg från bilden.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Mjuk kant:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Mask från kant</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överkant</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederkant</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Aktiv polygon</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Återanvänd i alla kolumner</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Återanvänd i alla rader</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Återanvänd i alla tillstånd</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Kopiera masken till alla kolumner.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Kopiera masken till alla rader.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Kopiera masken till alla tillstånd.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Detta skapar en kopia av masken i varje kolumn.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Detta skapar en kopia av masken i varje rad.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Detta skapar en kopia av masken i varje tillstånd.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Kopiera mask</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Är du säker?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Dubbelklicka på bilden för att påbörja en polygon, klicka för att lägga till hörn och högerklicka för att avsluta den.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Modifierarinställningar</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Mål:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Källa:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Förskjutning:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Källa</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Förskjutning</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Ta om</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Det går inte att ta om bilden!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Visa i förhandsvisningsfönstret</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Gripa/rulla</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation>Styrspak</translation>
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
        <translation>Bildbredd: %1, Flash %2</translation>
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
        <translation>Bildbredd: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Enskilda bilder</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Bildremsa</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Bildsekvens</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Fil: %1
Storlek: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Kolumn %1, rad %2, tillstånd %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Omvänd ordning</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Sortera efter filnamn</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Flytta bilder</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Söker efter bilder</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Lägger till bilder</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Lägg till bilder</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n fil är ingen bild och utelämnades:
%1</numerusform>
            <numerusform>%n filer är inga bilder och utelämnades:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Ljusbord</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n bild kunde inte läsas och visas som platshållare:
%1</numerusform>
            <numerusform>%n bilder kunde inte läsas och visas som platshållare:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Ta bort bilder</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Ny</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Skapa ett nytt projekt.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Öppna...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Öppna projekt.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Spara</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Spara projekt.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Spara som...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Spara projektet med ett annat namn.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Spara som standard</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Spara de aktuella inställningarna som standard.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Återställ standard</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Återställ de aktuella standardinställningarna till systemets standardinställningar.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Spara som droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Spara som en droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Spara som mall...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Inställningar...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Om %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Hjälp på nätet</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sök efter uppdateringar</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Skalredigerare...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Starta skalredigeraren.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Inbyggd webbserver...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Visa fönstret för den inbyggda webbservern.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Kamera-/vridbordsstyrning...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Visa fönstret för kamera- och vridbordsstyrning.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arkiv</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Senaste filer</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nytt från mall</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Verk&amp;tyg</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Uppdaterar projekt</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projektfil (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Vaultlens-projektfil (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Töm menyn</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>nytt_projekt</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Spara %1-projektfil</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Osparade ändringar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Spara ändringarna?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Återställ standardinställningar</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Vill du verkligen återställa dina standardinställningar till systemets standardinställningar?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Spara som mall</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Mallnamn</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Ett mallnamn får inte innehålla &quot;/&quot; eller börja med &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Projektet måste sparas innan den första filen exporteras.
Projektmappen används som bas för alla exporterade filer.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Skapa alla</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Detta återskapar och skriver över alla utdatafiler! Vill du fortsätta?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Skapar filen %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändra</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Indata</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Fotografera indata</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Välj indata</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Välj indataformat och bilder.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Ljusbord</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Öppna ljusbordet för att lägga till och ordna om bilder.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Bearbeta bilder</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Beskär och bearbeta bilder.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertera</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Konvertera bilder och skapa ett nytt projekt.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Visningsparametrar</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Ändra visningsparametrar och standardvy.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Användardata</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Ändra användardatafält (information som läggs till i utdatafilen).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Ändra/lägg till hotspots.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nytt utdataformat:</translation>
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
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Lägg till nytt utdataformat.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Öppna efter skapande</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Skapa alla utdatafiler.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Startkolumn</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Startrad</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Starttillstånd</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Upphovsperson</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tid</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Upphovsrätt</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspots definierade</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projektfil</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildstorlek</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioner</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 kolumner, %L2 rader</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Öppna kamera- och vridbordsstyrningen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Stäng det här projektets fönster.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Stäng alla fönster och avsluta.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Hjälp på nätet</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Hjälpsidan kunde inte skrivas till programmets datamapp.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Projektet &apos;%1&apos; kan inte läsas in.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Skapa utdata</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Utdata skrivs utanför projektmappen &apos;%1&apos;, i:
%2

Filer där med utdatas namn ersätts. Skriva där?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>&apos;%1&apos; kan inte öppnas: filen eller mappen finns inte.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>%n problem hittades. De första %1:</numerusform>
            <numerusform>%n problem hittades. De första %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Utdata av ett slag som det här programmet inte känner till behålls i projektfilen, men visas eller skapas inte: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parametrar</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Skapa utdatafil</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Öppna utdatafil</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Ta bort utdataformat</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Utdata</translation>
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
        <translation>Fil: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Skapa utdatafilen &apos;%1&apos; nu?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Projektet måste sparas innan den första filen exporteras.
Projektmappen används som bas för alla exporterade filer.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Skapa utdata</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Detta återskapar och skriver över filen &apos;%1&apos;! Vill du fortsätta?</translation>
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
        <translation>Bildbredd: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grundinställningar</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Rutstorlek för nivå:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Filnamn:</translation>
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
        <translation>Generera filer</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Avancerade inställningar</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Överlappning:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>1 pixels överlappning</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Lägg till en pixels överlappning på rutorna för att undvika synliga skarvar.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Minne för komprimerade bilddata:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Bitmappsminne:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Storlek på hämtningskö:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Storlek på avkodningskö:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Nivåer</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Bädda in</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Läs in vid start</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Avkoda vid start</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Cacha vid start</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Lägg till ny nivå.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Ta bort nivå.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Lägg till nivåer</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Lägga till nivåer automatiskt?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Inte tillräckligt med minne</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Ingen sammansatt bild. Spara med &apos;Maximera kompatibilitet&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Alltid dolda</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Alltid synliga</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Visa aktuell</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Inaktiverad</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Pingpong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Rotera en gång</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>QuickTime-atomer</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Filmen &apos;%1&apos; kan inte skrivas: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: bildspår</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Filmen &apos;%1&apos; skrivs inte: en bild kan inte läsas.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: hotspotspår</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: Skriver fil</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>filmhuvudet är större än %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>det komprimerade filmhuvudet kan inte packas upp</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>filen slutar inuti en atom före något filmhuvud</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>filen innehåller inget filmhuvud</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>filmen har inga QuickTime VR-objektspår</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>dess objektbeskrivning saknas eller är oläslig</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>dess filmhuvud är avkortat</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>den har inget bildspår</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>dess objektbeskrivning anger ett rutnät med %1 x %2 x %3 bilder</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n bild ligger efter filens slut; filen är avkortad</numerusform>
            <numerusform>%n bilder ligger efter filens slut; filen är avkortad</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>dess objektbeskrivning och tidsangivelse anger %1 x %2 x %3 vyer x %4 bildrutor, men dess bildspår innehåller %5 bilder</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Med fönstret</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Ingen kant</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Exakt anpassning</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Visa alla</translation>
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
        <translation>Horisontell</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Kolumn %1, rad %2, tillstånd %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Kolumn %1, rad %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>En utförlig beskrivning finns på &lt;a href=&quot;%1&quot;&gt;hjälpsidan&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Återställ skärpeparametrar.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Mängd:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixlar</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Tröskel:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>nivåer</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Filen %1 är ingen skalfil: den innehåller ingen skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fel: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fel: %1
Rad %2, kolumn %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Bilden &quot;%1&quot; i elementet &quot;%2&quot; kan inte läsas (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Webbmotorn som kör förhandsvisningen stoppade (slutkod %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Förhandsvisningen har ingen mapp för sina filer: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Spelarskriptet kunde inte skrivas till %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Direktförhandsvisning</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Skalet kunde inte genereras: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Förhandsvisningssidan kunde inte skrivas: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Panorera vänster</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Panorera höger</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Luta uppåt</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Luta nedåt</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zooma in</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zooma ut</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Gå till URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Öppna nästa panorama</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standardvy</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Gå till standardvyn</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Gå till vy</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Växla helskärm</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Gå till helskärm</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Avsluta helskärm</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Ange elementets position</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Ändra elementets position</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Växla elementets position</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Ange relativ position</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Ändra relativ position</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Ange elementets vinkel</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Ändra elementets vinkel</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Växla elementets vinkel</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Starta automatisk rotation</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Stoppa automatisk rotation</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Växla automatisk rotation</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Ange elementets skala</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Ändra elementets skala</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Växla elementets skala</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Ange elementets alfa</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Ändra elementets alfa</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Växla elementets alfa</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Dölj element</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Visa element</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Video: spela</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Video: stoppa</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Video: paus</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Video: framåt</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Video: bakåt</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Växla elementets synlighet</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Utlös klick</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Ange text</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Spela media</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Stoppa media</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Pausa media</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Spela/pausa media</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Aktivera media</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Ange volym</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Ändra volym</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Ändra vytillstånd</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Ändra visarläge</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Ändra polygonläge</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initiering</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Visarinitiering</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Musklick</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Dubbelklick med musen</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Nedtryckt</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Musknapp ned</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Musknapp upp</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Musen går in</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Musen lämnar</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Musen över</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Inläst</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Läs in igen</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Nivåer inlästa</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Läs in nivåer igen</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Helskärm på</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Helskärm av</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Inaktivera</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Rotera</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Skala X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Skala Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Flytta X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Flytta Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Panorering</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Panorering mot norr</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Panorering)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Lutning</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Lutning)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>FoV</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(FoV)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(FoV)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Mus X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Mus Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Inläsning</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Arbetsyta</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginaler</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Behållare</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rektangel</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>SVG-bild</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>SWF-fil</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Extern bild</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Hotspotmall</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Nodmarkör</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancerat</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ljud</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Åtgärder</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifierare</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Bredd:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höjd:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Rutnät:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Överkant:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Vänster:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Höger:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Nederkant:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Detta ID är redan tilldelat ett annat element!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ankare:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Storlek:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Skalning:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Mitt:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Vinkel:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Synlig:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Handmarkör:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>Hotspotens proxy-ID:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Begränsa utdata:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Använd inte i Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Använd inte i HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Slinga:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Hämtning:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Exportera till första bildrutan</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Byt bild</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Byt SWF-fil</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-filer (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Byt SVG-bild</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-filer (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Storlek: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändra...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Maskering:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiverad</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Bakgrund:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiverad:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Färg:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Kantlinje:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radie:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Justering:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrerad</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Marginaljusterad</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Radbrytning</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Automatisk storlek</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Rullningslist</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluera</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Konvertera till knapp</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Mus över:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Markerad:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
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
        <translation>JPEG med alfa</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kvalitet:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>låg</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hög</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Inläsning:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Ta bort SWF ur minnet när den döljs</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Extern URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D-förvrängning:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D-avstånd:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Turnod/tagg:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Klona som normal:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Klona som aktiv:</translation>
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
        <translation>Ljud</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Nivå: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Klipp ut</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Lås upp i redigeraren</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Lås i redigeraren</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Klistra in åtgärd</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Klistra in åtgärder</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Klistra in modifierare</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Klistra in modifierare</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Klistra in element</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Klistra in element</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Ta bort alla åtgärder</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Ta bort alla modifierare</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Öppna fil</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projektfil (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Visa i filhanteraren</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Öppna i Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>En rutnivå har ingen bredd.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Nivåns rutstorlek måste vara minst 1 pixel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Rutorna för &apos;%1&apos; skrivs inte: bilden kan inte läsas. De rutor som skrivits tidigare finns kvar.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Rutan kan inte kodas.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Kan inte skriva rutan &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Rutnivån som är %1 pixlar bred skulle bli %1 x %2 pixlar, mer än %3 MB pixlar; välj en smalare nivå.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivera</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Beskärning</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Individuell förskjutning</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Vinglingskorrigering</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Ankarbild:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Huvudförskjutning:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Delförskjutning:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Radförskjutning</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Hjälpbildens alfa:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Lägg till ljud</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Mappen %1 kunde inte skapas.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Alla skalets bilder kunde inte skrivas.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>ZIP-medlemmen &quot;%1&quot; är skadad (CRC stämmer inte).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>Arkivet har %1 medlemmar; ett ZIP-arkiv rymmer högst %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Arkivet är större än 4 GiB, mer än ett ZIP-arkiv kan rymma.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan inte öppna %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Arkivet använder ZIP64-tillägg, som inte stöds.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>ZIP-arkivets katalog är skadad.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Filen är inget ZIP-arkiv.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>ZIP-arkivet är skadat vid byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>ZIP-arkivet är avkortat.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>ZIP-arkivet är avkortat: dess katalog saknas.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>ZIP-medlemmen &quot;%1&quot; har ett osäkert namn och hoppades över.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>ZIP-arkivet är avkortat i medlemmen &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>ZIP-medlemmen &quot;%1&quot; använder komprimeringsmetod %2, som inte stöds.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>ZIP-medlemmen &quot;%1&quot; anger en omöjlig storlek på %2 byte.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>ZIP-arkivet packas upp till mer än %1 byte; medlemmen &quot;%2&quot; hoppades över.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>ZIP-arkivet packas upp till mer än %1 byte; medlemmen &quot;%2&quot; packades inte upp.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>ZIP-medlemmen &quot;%1&quot; packas upp till %2 byte, mer än de tillåtna %3; den hoppades över.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Namnet &quot;%1&quot; kan inte lagras i ett ZIP-arkiv: det innehåller styrtecken, börjar med &quot;/&quot; eller en enhet, eller klättrar uppåt med &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>De packade data är skadade.</translation>
    </message>
</context>
</TS>
