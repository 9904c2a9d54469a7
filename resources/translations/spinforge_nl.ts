<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Pan/Tilt/Beeldhoek:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Pan/Tilt/Beeldhoek:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Verschuiving X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Verschuiving X/Y (/Limiet X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Schaal X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Actie-instellingen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Actie:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Onbekend (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Actie</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Hulplijn toevoegen.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Verscherpen</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maskers</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformeren</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Niets te exporteren: noem de projectbestanden of fotomappen na -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp en --askud tonen een dialoogvenster, dat een beeldscherm nodig heeft: er wordt niets geëxporteerd.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>De export van &apos;%1&apos; is geannuleerd.</translation>
    </message>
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
    <message>
        <source>Batch Export</source>
        <translation>Batch-export</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>De batch-export meldde deze fouten:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; wordt niet gemaakt: het zou buiten de projectmap &apos;%2&apos; worden geschreven, in &apos;%3&apos;. Geef --allowoutside op om dit toe te staan.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>De uitvoer &apos;%1&apos; van het project &apos;%2&apos; wordt niet gemaakt: een uitvoer van die soort bestaat niet.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Er wordt niets geëxporteerd: het project &apos;%1&apos; heeft geen uitvoer.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1-bit %2</translation>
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
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Er is geen updatefeed ingesteld. Voer het adres van de feed in als &quot;url&quot; in de sectie [versioncheck] van %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Het bestand kan niet worden gelezen.</translation>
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
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Algemeen</translation>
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
        <translation>Kan %1 niet schrijven: %2</translation>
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
        <translation>Passend</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoge lichten</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schaduwen</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>n.v.t.</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Rij</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Toevoegen </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Verwijderen </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Het Flash-spelersjabloon &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Flash-uitvoer maken</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>De uitvoer heeft geen bestandsnaam.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Hotspots toevoegen</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: metadata toevoegen</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: bestanden schrijven</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Bestand schrijven</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Het kleurprofiel van een afbeelding kan niet worden gebruikt (%1); de afbeelding wordt als sRGB genomen.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Het kleurprofiel van de afbeelding &apos;%1&apos; kan niet worden gebruikt (%2); de afbeelding wordt als sRGB genomen.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>er ontbreekt een deel van</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>een deel ervan staat er twee keer in</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>het kan niet worden gelezen</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>het heeft maar %1 bytes</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>het is leeg</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>het is gemaakt voor %1-pixels, niet voor %2-pixels</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>de kop noemt %1 bytes, maar het heeft er %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>de delen zijn verkeerd genummerd</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>de tagtabel loopt voorbij het einde</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Afbeelding transformeren...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Afbeelding herschalen...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Afbeeldingen (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>voor</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>back</source>
        <translation>achter</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>boven</translation>
    </message>
    <message>
        <source>down</source>
        <translation>onder</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos; laden</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos; opslaan</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG-fout: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>de afbeelding heeft meer dan %1 progressieve scans</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>de progressieve afbeelding (%1 x %2 pixels) zou %3 MiB nodig hebben om te decoderen, meer dan de toegestane %4 MiB; opgeslagen als baseline-JPEG wordt ze gelezen</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG-fout: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Kan &apos;%1&apos; niet schrijven: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Kan camera-raw-bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Camera-raw-bestanden kunnen in deze versie niet worden gelezen</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Geen Photoshop-document</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Beschadigd Photoshop-document</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Niet-ondersteunde compressie in Photoshop-document</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Kan Photoshop-document niet lezen: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Kan Photoshop-document niet lezen: het bestand houdt op na %1 van de %2 bytes</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>grijswaarden</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>geïndexeerde kleur</translation>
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
        <translation>multikanaal</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>duotoon</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Kan Photoshop-document niet lezen: kleurmodus %1 met %2 bits per kanaal wordt niet ondersteund</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>%1 rijen van het Photoshop-document konden niet worden gelezen (rijen %2 tot en met %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Beschadigd Photoshop-document: de lengte van een sectie loopt voorbij het einde van het bestand</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Kan TIFF-bestand niet lezen: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Kan TIFF-bestand niet schrijven: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>%1 rijen van het TIFF-bestand konden niet worden gelezen (rijen %2 tot en met %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>het schrijven is mislukt</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Niet meer waarschuwen</translation>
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
        <translation>HTML-bestand</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Sjabloonfout: het sjabloon &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>De pagina heeft geen bestandsnaam.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Uitvoerbestanden toevoegen</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Kan de pagina &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Sjabloonfout
Het sjabloon mag &apos;%1&apos; niet kopiëren.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Het pakket kan de bestandsnaam &apos;%1&apos; niet bevatten.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Het pakket zou groter worden dan een pakketbestand kan bevatten (4 GB, 65534 bestanden).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>De export is geannuleerd; er is geen pakket geschreven.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Uitvoer schrijven</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Kan bestand &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Kan het pakket &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>De pagina gebruikt het bestand &apos;%1&apos;, dat niet kan worden gelezen: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>De uitvoer wordt niet geschreven: deze zou buiten de projectmap &apos;%1&apos; worden geschreven, in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>De uitvoer wordt niet geschreven: deze neemt zijn grootte over van de eerste afbeelding, &apos;%1&apos;, die niet gelezen kan worden.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>De uitvoer wordt niet geschreven: de afbeeldingen komen uit de QuickTime VR-film &apos;%1&apos;, die niet gelezen kan worden.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>De uitvoer wordt niet geschreven: deze neemt zijn grootte over van de eerste afbeelding van de film &apos;%1&apos;, die niet gelezen kan worden.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>De uitvoer wordt niet geschreven: de afbeeldingen zouden zo groot worden als de bijsnijrechthoek, %1 x %2 pixels, groter dan een afbeelding kan zijn (hoogstens %3 pixels per zijde en %4 megapixels, binnen het geheugen van deze computer).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>De uitvoer wordt niet geschreven: een andere uitvoer van het project schrijft ook &apos;%1&apos;. Geef elke uitvoer een eigen bestandsnaam.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Sjabloonfout
De pagina en haar bestanden zouden groter worden dan %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>De uitvoer wordt niet geschreven: deze neemt zijn grootte over van de eerste afbeelding, &apos;%1&apos;, die niet gelezen kan worden: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Afbeeldingsbestand &apos;%1&apos; niet gevonden.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Afbeeldingsbestand &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Hotspotafbeelding %1 van de film &apos;%2&apos; is beschadigd.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Afbeelding %1 van de film &apos;%2&apos; is beschadigd.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Afbeeldingsbestand &apos;%1&apos; is beschadigd.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>De lege afbeelding in kolom %1, rij %2, status %3 kan niet worden gepubliceerd: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Afbeelding &apos;%1&apos; kan niet worden gepubliceerd: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Afbeeldingsbestand &apos;%1&apos; kan niet worden gelezen: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Het evalueren van het reekspatroon duurt te lang; de afbeeldingen van het raster zijn niet benoemd.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Het bestand bevat geen project: het hoofdelement is leeg.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Het afbeeldingsraster van %1 x %2 x %3 x %4 vakken is te groot; er worden maximaal %5 vakken ondersteund.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Bestand kan niet worden geopend!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Het bestand is te groot om een projectbestand te zijn.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fout: %1
Regel %2, kolom %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Het project wordt niet over &apos;%1&apos; opgeslagen: het project is uit dat bestand gemaakt.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Miniaturen laden</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Vaultlens-bestand kan niet worden geopend!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Het bestand is te groot om een Vaultlens-project te zijn.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Het afbeeldingsraster van %1 x %2 x %3 vakken is te groot; er worden maximaal %4 vakken ondersteund.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>De basisnaam van de afbeeldingen bevat stuurtekens; het reekspatroon is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>De bestandsnaam van de afbeelding in kolom %1, rij %2, status %3 bevat stuurtekens; deze is niet geïmporteerd.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>De QuickTime VR-film &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; is geen QuickTime VR-objectfilm: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>De QuickTime VR-film &apos;%1&apos; is beschadigd: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>De QuickTime VR-film &apos;%1&apos; heeft een raster van %2 x %3 x %4 x %5 afbeeldingen; er worden maximaal %6 ondersteund.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fout bij het schrijven van bestand &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Kan de hotspotafbeelding &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Het project noemt geen QuickTime VR-film om de afbeeldingen uit te halen.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>De QuickTime VR-film &apos;%1&apos; kan niet worden gelezen: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Het afbeeldingsraster van %1 x %2 x %3 x %4 vakken heeft een negatieve grootte; kolommen, rijen, statussen en animatieframes worden vanaf 1 geteld.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Het bestand is geen project: het bevat &lt;%1&gt; waar een project &lt;object&gt; bevat.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>het is een afbeelding in grijswaarden; alleen kleurenafbeeldingen (RGB) worden gelezen</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>de kleuren zijn niet als RGB opgeslagen; alleen kleurenafbeeldingen (RGB) worden gelezen</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>het is geen afbeeldingsbestand dat het programma leest</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>het bestand is afgebroken</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Voortgang</translation>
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
        <translation>Een veilig geschreven bestand wordt alleen voor schrijven geopend.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Geen bestandsnaam opgegeven.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Het bestand was niet geopend om te schrijven.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Slechts %1 van %2 bytes hebben de schijf bereikt.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>De map %1 bestaat niet.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>De map %1 bestaat niet en kan niet in %2 worden gemaakt: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Het script heeft meer dan %1 MB geheugen nodig.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Het script liep langer dan %1 seconden.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>De naam van een instelling moet 1 tot %1 tekens hebben.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>De instelling &apos;%1&apos; is groter dan %2 bytes; ze wordt niet opgeslagen.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Een draaitafelscript kan hoogstens %1 instellingen bewaren; &apos;%2&apos; wordt niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(een uitzondering zonder tekst)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Onbekend</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Snelle opname</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Afbeelding vastleggen (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Afbeelding downloaden (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Opnamepauze</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Draaien (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Draaipauze</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Voltooid</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Afgebroken</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Afbeeldingsbestand &apos;%1&apos; wordt niet overgenomen: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Webbrowser</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>De webbrowser kon niet worden gestart voor %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Het aangeroepen programma is beëindigd met code %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB-camera %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Mappen:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>HTML-bestanden:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Afbeeldingen:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Geïntegreerde webserver</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Server herstarten</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Snelheidslimiet:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kByte/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Webserverfout: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adres: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>De export leest dit bestand (een bronafbeelding, het projectbestand, een masker, de skin of het sjabloon); het wordt niet overschreven.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Het ligt buiten de map die voor de uitvoer is gekozen (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>geen</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>De map %1 kan niet worden aangemaakt.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementen te diep genest</translation>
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
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Bijsnijden herstellen.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Oriëntatie</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Afbeeldingen draaien:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Een achtergrondkleur uit de afbeelding kiezen.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparant</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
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
        <translation>Nederlands</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Vertaling door Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Gereedschappen</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Waarschuwing: u moet het bijsnijden aanpassen of &lt;a href=&apos;autocrop&apos;&gt;automatisch bijsnijden&lt;/a&gt; gebruiken om de achtergrond weg te snijden!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Waarschuwing: wiebelcorrectie geeft mogelijk geen nauwkeurig resultaat. Pas voor betere resultaten de parameters van de wiebelcorrectie aan of &lt;a href=&apos;anchorimage&apos;&gt;kies een andere ankerafbeelding!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Beeldbewerking</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Passend zoomen</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Linialen tonen</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoge lichten</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Bijsnijden</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>De afbeelding bijsnijden.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaus</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Niveaus aanpassen.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Verscherpen</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Afbeelding verscherpen.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Masker</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Maskers tekenen.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformeren</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Afbeeldingen transformeren.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolom: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rij: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Weergavemodus:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Bijsnijdparameters</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Niveauparameters</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Verscherpingsparameters</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Maskerparameters</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Transformatieparameters</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Bijsnijden wijzigen</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Oriëntatie wijzigen</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Achtergrondkleur wijzigen</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Niveaus wijzigen</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Temperatuur/tint wijzigen</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Verscherping wijzigen</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Maskerparameter wijzigen</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Maskerkleur wijzigen</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Maskerranden aanpassen</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Maskerpolygoon maken</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Maskerpolygoon verwijderen</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Maskerpolygoon aanpassen</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Masker naar kolommen kopiëren</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Masker naar rijen kopiëren</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Masker naar statussen kopiëren</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Individuele transformatie wijzigen</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Wiebelcorrectie-transformatie wijzigen</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Ankerafbeelding voor wiebelcorrectie wijzigen</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Compressiefactor (alleen voor JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patroon:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Afbeeldingsmap:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Afbeeldingsmap selecteren</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Project maken:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projectnaam:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>geconverteerd</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Nieuw project openen na export:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Formaat als standaard opslaan</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>De afbeeldingsmap bevat de bronafbeeldingen; kies een andere.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; is een van de bronafbeeldingen; kies een andere afbeeldingsmap of een ander patroon.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Het patroon geeft de naam &apos;%1&apos; aan meer dan één afbeelding.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Kies een afbeeldingsmap.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>De conversie is gestopt.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Kan &apos;%1&apos; niet schrijven</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Punt- &amp;&amp; polygoonhotspots</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Vlakhotspots</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Hotspotlijst</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Hotspot toevoegen:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Punthotspot toevoegen (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Polygoonhotspot toevoegen (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Hints tonen:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolommen</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>rijen</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolom: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rij: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Status: </translation>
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
        <translation>Skin-ID:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Hergebruiken in alle kolommen</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Hergebruiken in alle rijen</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Hergebruiken voor status</translation>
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
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Hotspot verwijderen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Hotspots hergebruiken:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolommen</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Statussen</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Nieuwe hotspot toevoegen.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Hotspot verwijderen.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Gereedschap:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rechthoek tekenen.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Afgeronde rechthoek tekenen.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Ellips tekenen.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Polygoon tekenen.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gum</translation>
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
        <translation>Geselecteerde hotspots verwijderen (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>De afbeelding heeft geen bestandsnaam, dus de hotspotafbeelding kan niet worden geschreven.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Hotspot-editor</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Onvoldoende geheugen!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Alle 255 vlakhotspots zijn in gebruik.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Status %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Rij %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Kolom %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>De hotspot-ID moet uniek en niet leeg zijn!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Hotspot verwijderen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Hotspot(s) verwijderen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Punthotspot: dubbelklik op de afbeelding om hem te plaatsen. Polygoonhotspot: dubbelklik om te beginnen, klik om hoeken toe te voegen en klik met de rechtermuisknop om af te ronden.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>De wijzigingen aan de hotspots in het project opslaan?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Invoer:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Lichtbak openen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Bestandslocatie:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pad:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Reeksinstellingen</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Statussen:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patroon:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patroon testen</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>QTVR-bestand:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Bestand:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Basispad</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>QTVR-bestand</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>QuickTime-objectfilm (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Alle bestanden gevonden!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Bestand &apos;%1&apos; niet gevonden!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Voeg de afzonderlijke afbeeldingen toe in het lichtbakvenster.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Afbeeldingsgrootte:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Statussen:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Invoerafbeeldingen:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Reserveafbeeldingen:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Lichtbak (alleen-lezen)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Lichtbak</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Rastergrootte wijzigen</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Een raster van %1 x %2 x %3 afbeeldingen is te groot.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Afbeeldingen importeren</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Uitvoerbestand:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Uitvoerbestand</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Skin openen</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-skin (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Afbeeldingsbreedte:</translation>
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
        <translation>Vensterbreedte</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Vensterhoogte</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Beeldverhouding behouden</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Zoomen inschakelen</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Standaard:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Midden:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Verplaatsen:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Automatische beweging</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Automatisch afspelen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Snelheid:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Vertraging:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Hotspot-tekstvak</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Zichtbaar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Tekstterugloop</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Straal:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Polygoonhotspots</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Weergavemodus:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Achtergrondkleur:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Randkleur:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bewerken...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Bestand...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Muiswiel:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Omkeren</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>HTML-bestand inschakelen</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Sjabloonparameters</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Sjabloonuitvoer</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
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
        <translation>Sjabloonuitvoerbestand</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Alle (*.*)</translation>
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
        <translation>Afvlakken:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multiresolutie</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Flash-uitvoer</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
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
        <translation>Afbeeldingsinstellingen</translation>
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
        <translation>JPEG met alfa</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Lege afbeeldingen:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Vorige afbeelding herhalen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Grootte afbeeldingsvenster:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Framesnelheid:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Schaling podium:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Schaling afbeelding:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skin/besturing</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Externe besturing:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anker:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ingeschakeld</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Laadtekst:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Boven:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Laadbalk:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Vulling:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Laadafbeelding:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Openen...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Download/voorbeeld</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Grijswaarden</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Voorbeeldkwaliteit:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolutie:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Gevoeligheid:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Traagheid</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Muis:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Uitschakelen in browser</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Toetsenbord:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Lokale beveiliging:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Netwerktoegang toestaan</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Toegang tot lokale bestanden of het netwerk toestaan als de SWF lokaal wordt geladen.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Contextmenu</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Item &apos;Fullscreen&apos; toevoegen</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Linktekst:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Laden (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Preloader-afbeelding</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>%1-configuratiebestand (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multiresolutie</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>HTML5-uitvoer</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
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
        <translation>Beeldkwaliteit:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Uitvoerpad afbeeldingen:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Map voor objectafbeeldingen</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Vooraf laden:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>alle afbeeldingen vooraf laden</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Grootte afbeeldingsvenster:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Zichtbaar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Schaling afbeelding:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Afbeeldingsformaat:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>SVG naar PNG converteren</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Map voor skinafbeeldingen</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Gevoeligheid:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Beweging:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Traagheid</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Muis:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Dubbelklik:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Toetsenbord:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Afbeeldingsinstellingen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Venstergrootte:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Status %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Status bij ingedrukte muisknop:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>QuickTimeVR-film (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>QuickTime-uitvoer</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Beeldkwaliteit:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Bestanden</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Afbeeldingen/skin-editor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voorkeuren</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Algemene instellingen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Taal:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Overschrijven bevestigen</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Maken na instellen van parameters</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>TIFF-bestanden gecomprimeerd opslaan</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Updates:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Elke 7 dagen op updates controleren</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Bètaversies meenemen</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Werkbalk:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Bestandswerkbalk verbergen</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Opname:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Debugmeldingen in logvenster tonen</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Waarschuwingen herstellen</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Waarschuwingsvensters:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Kiezen...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Skinmap:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Standaard skinmap selecteren</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Besturingsmap:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Standaard besturingsmap selecteren</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Sjabloonmap:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Standaard sjabloonmap selecteren</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Draaitafelmap:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Standaard draaitafelmap selecteren</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Standaardmap:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Bestandsachtervoegsel:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Instellingen geïntegreerde webserver</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>HTML-uitvoer openen:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Geïntegreerde webserver gebruiken</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Netwerktoegang:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Alleen localhost</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Indien geselecteerd, luistert de webserver alleen op het localhost-adres.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Poort:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Instellingen afbeeldingen/skin-editor</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Driehoek</translation>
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
        <translation>Gaussiaans zacht</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gaussiaans scherp</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Kwadratisch</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Kubisch</translation>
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
        <translation>Interpolatiefilter:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Een hogere waarde geeft betere kwaliteit in de voorbeeldvensters, maar vraagt ook meer werkgeheugen.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Grootte voorbeeldafbeelding:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Skin-editor:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Geopende eigenschappenpanelen onthouden</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systeemstandaard</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>U moet de toepassing herstarten om de gekozen taal te activeren.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Sluiten:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Afsluiten als het laatste venster gesloten wordt</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Gebruikersgegevens</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Datum en tijd:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informatie:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Opmerking:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Besturing</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontaal:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>doorlopend</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>omgekeerd</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Verticaal:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Verwisselen:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horizontaal/verticaal</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standaardweergave</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidige</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolom:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Standaardweergave herstellen</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ga naar</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Naar standaardweergave gaan</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Instellen</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Huidige weergave als standaardweergave gebruiken</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Weergaveparameters</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Standaardweergave</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Wilt u de huidige weergave opslaan als standaardweergave van de objectfilm?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skin-editor</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Boom</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschappen</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Actie knippen</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Acties knippen</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Modifier knippen</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Modifiers knippen</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Elementen knippen</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; knippen</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Tekstelement maken via plakken</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Acties plakken</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Actie plakken</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Modifiers plakken</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Modifier plakken</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Elementen plakken</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; plakken</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Rechthoek maken</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Tekstelement maken</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Extern element maken</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Hotspotsjabloon maken</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Markeringselement maken</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Container maken</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Nieuwe afbeeldingen importeren</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Afbeeldingselement maken</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Afbeeldingselementen maken</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Nieuwe knoppen importeren</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Knop maken</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Knoppen maken</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>SVG importeren</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>SVG-element maken</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>SVG-elementen maken</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>SWF importeren</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Flash-element maken</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Flash-elementen maken</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-bestanden (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-bestanden (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Standaard laadbalk toevoegen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Laden...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Ontgrendelen in editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Vergrendelen in editor</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; verplaatsen</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Elementen verplaatsen</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Grootte van elementen wijzigen</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Grootte van element &quot;%1&quot; wijzigen</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; verwijderen</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Elementen verwijderen</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; herschikken</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Elementen herschikken</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; wijzigen</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Elementen wijzigen</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Afbeelding &quot;%1&quot; naar knop converteren</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Afbeeldingen naar knoppen converteren</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Elementen uitlijnen</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Elementen verdelen</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle modifiers verwijderen</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle acties verwijderen</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Actie maken</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Actie wijzigen</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Actie herschikken</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Actie verwijderen</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Modifier maken</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modifier wijzigen</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Modifier herschikken</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Modifier verwijderen</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Geluid wijzigen</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Geluid verwijderen</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Skininstellingen wijzigen</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-skin (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Skin-editor: niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Wijzigingen in de skin opslaan?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Skin openen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Dit skinbestand is gemaakt met een nieuwere versie van Skyloom.
Sommige functies werken mogelijk niet.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Skin opslaan</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menu wissen</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>mp3-geluid toevoegen</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>MP3-geluid (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Geluiden toevoegen</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Geluid toevoegen</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>SWF-element maken</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Geen markeringssjabloon</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>U moet een markeringssjabloon definiëren met de element-ID &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Markering maken van tourknooppunt</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selecteren</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Selectiecursor.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;ontainer</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Container tekenen.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechthoek</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rechthoek tekenen.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Tekstveld tekenen.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Afbeelding</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Afbeelding toevoegen.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Knop</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Knop toevoegen.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Scalable Vector Graphics toevoegen.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Flash-SWF-element toevoegen.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Extern</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Externe afbeelding of SWF toevoegen.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Hotspotsjabloon toevoegen.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Bovenranden</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Verticale middens</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Onderranden</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Linkerranden</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Horizontale middens</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Rechterranden</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Muis erboven</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Geselecteerd</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lementen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Een nieuwe skin maken.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Skin importeren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Skin exporteren als...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>De inhoud van de huidige selectie naar het klembord knippen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>De inhoud van de huidige selectie naar het klembord kopiëren.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>De inhoud van het klembord in de huidige selectie plakken.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Geselecteerde items in de editor vergrendelen/ontgrendelen.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles selecteren</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Selectie opheffen</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Uitlijnen op raster</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Uitlijnen op hulplijnen</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Boomweergave weer koppelen</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Boomweergave loskoppelen</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Eigenschappenweergave weer koppelen</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Eigenschappenweergave loskoppelen</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Compacte boomweergave</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Eigenschappen solomodus</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Acties tonen</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Modifiers tonen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Geluid toevoegen...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>De standaard laadbalk aan de huidige skin toevoegen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Ongedaan maken</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Boomweergave</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Eigenschappenweergave</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>De skin-editor sluiten.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fout bij het schrijven van bestand &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>De skin wordt geopend zonder de delen die niet kunnen worden gelezen.</translation>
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
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Over %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Juridisch</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Help:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Helppagina</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Camera</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Draaitafel</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Camera-/draaitafelbesturing</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>O&amp;pnemen</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Een testopname maken.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>&amp;Liveview aan/uit</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Liveview in-/uitschakelen.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>Opnieuw op&amp;nemen</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Huidige afbeelding opnieuw opnemen.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolom: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Rij: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Status: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Passend</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Afbeeldingen draaien:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Weergavemodus:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hoge lichten</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Schaduwen</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Voorbeeld loskoppelen</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Liveview loskoppelen naar zwevend venster.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Camera verbinden</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Draaitafel verbinden</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Camera:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Draaitafel:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Gebruikersgegevens bewerken</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Projectbestand:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nieuw project</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Genummerde mappen</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Kiest automatisch een mapnaam.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Sjabloon:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Afbeeldingspad</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Afbeeldingspad:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Rijen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Statussen:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolommen:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Afmetingen:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Opname:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Rij:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Meer opties</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Ontspanner</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handmatig</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Ontspanner:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Vertraging voor ontspannen:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Vertraging na ontspannen:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Afbeeldingsbron</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Bewaakte map</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Bewaakte map:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Bewaakte map voor invoerafbeeldingen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verplaatsen</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Opslag:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Opnemen naar RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Downloaden:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Afwisselend</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Afbeeldingsbestanden hernoemen:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patroon:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Afbeeldingsbron:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera-instellingen</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Belichtingsprogramma:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Diafragma (f):</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Sluiter:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Witbalans:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Afbeeldingsformaat:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressie:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Draaitafelinstellingen</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Draaitafelbesturing loskoppelen naar zwevend venster.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Draaitafelbesturing</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Snelle opname starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Enkele stap</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Opname afbreken</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Afbeeldingsgrootte:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Voorbeeld weer koppelen</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Liveview aan hoofdvenster koppelen.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Draaitafelbesturing aan hoofdvenster koppelen.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;standaard&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>U kunt ook gebruikersgegevensvelden zoals title of author gebruiken (alles in kleine letters).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Minder opties</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Status %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Geen camera verbonden!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Geen draaitafel verbonden!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Kies eerst het afbeeldingspad.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>In de modus Snelle opname wordt de camera door de draaitafel ontspannen.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Zorg ervoor dat er een ontspannerverbinding van de tafel naar de camera is!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Camera loskoppelen</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Draaitafel loskoppelen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Geen camera gevonden. Sluit een camera aan via USB en zet hem aan.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Hulplijn</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procent</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegeld</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globaal</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle modifiers verwijderen</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle acties verwijderen</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>De uitvoer heeft geen bestandsnaam.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Kan hotspotafbeelding &apos;%1&apos; niet coderen</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Kan de skin &apos;%1&apos; niet laden: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>De uitvoer wordt niet geschreven: de skin &apos;%1&apos; kan niet volledig worden gelezen.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Kan niet lezen uit bestand &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Kan bestand &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>De afbeeldingen hebben geen grootte: de bijsnijrechthoek is leeg.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Het spelervenster heeft geen grootte.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>De gepubliceerde afbeeldingen zouden geen grootte hebben.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>De uitvoer wordt niet geschreven: het spelervenster van %1 x %2 pixels is te groot. De afbeeldingen worden op de grootte van het venster gemaakt, en een zijde mag hoogstens %3 pixels zijn.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>De uitvoer wordt niet geschreven: de breedte van het spelervenster, &quot;%1&quot;, is geen geheel aantal pixels van 1 tot %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>De uitvoer wordt niet geschreven: de hoogte van het spelervenster, &quot;%1&quot;, is geen geheel aantal pixels van 1 tot %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>De uitvoer wordt niet geschreven: de afbeeldingen zouden %1 x %2 pixels zijn; een zijde mag hoogstens %3 pixels zijn.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>De export is geannuleerd.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Afbeeldingen in tegels verdelen</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>De film wordt niet geschreven: een afbeelding kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Kan de afbeeldingen van de film niet schrijven: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>De skintekst &quot;%1&quot; is gestopt: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Skin niet gevonden</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Kan skin &apos;%1&apos; niet openen</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Flash-uitvoer maken</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>De uitvoer heeft geen bestandsnaam.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Het Flash-spelersjabloon &apos;%1&apos; kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>De gepubliceerde afbeeldingen zouden geen grootte hebben.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Bestand schrijven</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Een deel van de film kan niet worden gemaakt.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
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
        <translation>Afbeeldingsexport</translation>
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
        <translation>Een reekspatroon is een scriptexpressie die voor elk vak van het raster één keer wordt geëvalueerd; de waarde is de bestandsnaam van de afbeelding van dat vak, relatief aan de invoermap. Bij elke evaluatie zijn deze namen ingesteld:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>de positie van het vak, elk vanaf 0 geteld</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>de grootte van het raster</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; links aangevuld met &lt;code&gt;fill&lt;/code&gt; (een spatie als die ontbreekt) tot &lt;code&gt;width&lt;/code&gt; tekens; &lt;code&gt;fill&lt;/code&gt; is dezelfde functie</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>hetzelfde, rechts aangevuld</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>de metagegevens van het project, voor zover bekend</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Voorbeelden voor een raster van 36 kolommen en 2 rijen:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Kolom %1, rij %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Het invoervenster toont tijdens het typen de namen die het patroon geeft voor het eerste en het laatste vak. Een patroon dat te lang loopt of geen tekst geeft, toont een foutmelding in plaats van een naam.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>nl</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Een project rangschikt de foto&apos;s van een object in een raster: kolommen zijn de posities rond het object, rijen de hoogtes, toestanden varianten van het object. Al het andere over de film (bewerking, weergaveparameters, metagegevens, hotspots en uitvoer) staat in het projectbestand (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Reekspatronen</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Posities tellen</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Maskers en hotspots tekenen</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Controle op updates</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>In het invoervenster kiest u waar de afbeeldingen vandaan komen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Afzonderlijke afbeeldingen&lt;/b&gt;: afbeeldingen worden toegevoegd en gerangschikt in het venster Lichtbak (Invoer › Lichtbak openen of de knop Lichtbak van het hoofdvenster).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Afbeeldingsreeks&lt;/b&gt;: de afbeeldingen van een map waarvan de bestandsnamen een patroon volgen; elk vak van het raster krijgt de naam die het patroon ervoor geeft.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Kolommen, rijen en toestanden worden overal waar een positie wordt getoond vanaf 0 geteld: in het patroonvoorbeeld van het invoervenster, in de tooltips van de lichtbak en in de toestandenlijst.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Maskerpolygonen (Beeldbewerking, Maskers) en hotspotpolygonen en -punten (Hotspot-editor) beginnen met een &lt;b&gt;dubbelklik&lt;/b&gt; op de afbeelding. De volgende hoeken volgen met enkele klikken; een rechterklik voltooit de polygoon.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Help › Controleren op updates leest een updatefeed (een HTTPS-adres). Standaard is er geen feed ingesteld, dus er wordt nooit vanzelf gecontroleerd. Om er een te gebruiken, voert u het adres in als &lt;code&gt;url&lt;/code&gt; in de sectie &lt;code&gt;[versioncheck]&lt;/code&gt; van het instellingenbestand van het programma, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>het HTTPS-adres van de feed</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Zonder venster maakt het programma de uitvoer van een projectbestand, of van een map met afbeeldingen die in een sjabloonproject wordt gegoten:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opties</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>afbeeldingenmap</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Optie</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>eerst het venster Beeldbewerking, Weergaveparameters of Gebruikersgegevens tonen</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>het projectbestand in de afbeeldingenmap schrijven</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>geen uitvoer maken</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>uitvoer buiten de projectmap toestaan; zonder deze optie wordt zulke uitvoer geweigerd</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>loggen naar spinforge.log in de huidige map</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Een export vervangt nooit een bestand dat het project leest (zijn afbeeldingen, het projectbestand, hotspotmaskers, de skin of het paginasjabloon).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Batch-export</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Vlak</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Polygoon</translation>
    </message>
</context>
<context>
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation>Skin-ID</translation>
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
        <translation>Doel</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygoon</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Vlak</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>De hotspotafbeelding &apos;%1&apos; kon niet worden gelezen. Deze blijft ongewijzigd, tenzij u op deze afbeelding tekent.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>De hotspotafbeelding &apos;%1&apos; is %2 x %3 pixels, de afbeelding %4 x %5. Het overlappende deel wordt getoond; het bestand blijft ongewijzigd, tenzij u op deze afbeelding tekent.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>De bestandsnaam &apos;%1&apos; valt buiten de uitvoermap.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>De pagina en haar bestanden zouden groter worden dan %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Een voorbeeldafbeelding van %1 x %2 pixels is te groot: geen enkele zijde mag groter zijn dan %3 pixels.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(een waarde zonder tekst)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Het sjabloon zou meer dan %1 bestanden maken.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Het sjabloon zou meer dan %1 bestanden toevoegen.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Elk bestand (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Volledig scherm zonder rand</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Flash-reservespeler</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash-objectfilm</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash-object</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Flash gebruiken indien beschikbaar</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Tabel met gebruikersgegevens tonen</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Tabel met gebruikersgegevens opnemen</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Randkleur van de tabel</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Tekstkleur van de tabel</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Achtergrondkleur van de tabel</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Ingesloten XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>HTML5-cachemanifest maken</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Geavanceerde opties:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>JavaScript-interface inschakelen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brambleworks-pakket&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Alle bestanden van de uitvoer in één pakketbestand, voor de ingebouwde webserver en om te delen.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>QuickTime-bedieningsbalk tonen</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>DevalVR gebruiken</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Het geluid speelt in de eigen audiospeler van de pagina.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Geluidsbestand insluiten</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Geluidsbestand</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Titel van het geluid</translation>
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
        <translation>Er is geen skin om te genereren.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Deze skinbestanden konden niet worden geschreven: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>De skin-afbeeldingenmap &quot;%1&quot; moet een map relatief aan het skinscript zijn.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Niveaus herstellen.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Witbalans</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tint:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Een neutrale kleur kiezen.</translation>
    </message>
</context>
<context>
    <name>Main</name>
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
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Een maskerkleur uit de afbeelding kiezen.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Doezelen:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Masker vanaf rand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Onder</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Actieve polygoon</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Hergebruiken in alle kolommen</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Hergebruiken in alle rijen</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Hergebruiken in alle statussen</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Masker naar alle kolommen kopiëren.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Masker naar alle rijen kopiëren.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Masker naar alle statussen kopiëren.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Hiermee wordt een kopie van het masker in elke kolom gemaakt.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Hiermee wordt een kopie van het masker in elke rij gemaakt.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Hiermee wordt een kopie van het masker in elke status gemaakt.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Masker kopiëren</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Weet u het zeker?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Dubbelklik op de afbeelding om een polygoon te beginnen, klik om hoeken toe te voegen en klik met de rechtermuisknop om af te ronden.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Modifier-instellingen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Doel:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Bron:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Factor:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Verschuiving:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Doel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Verschuiving</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Opnieuw opnemen</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Opnieuw opnemen niet mogelijk!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>In voorbeeldvenster tonen</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Grijpen/scrollen</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluut</translation>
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
        <translation>Afbeeldingsbreedte: %1, Flash %2</translation>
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
        <translation>Afbeeldingsbreedte: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Afzonderlijke afbeeldingen</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Afbeeldingsstrook</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Afbeeldingsreeks</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Bestand: %1
Grootte: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Kolom %1, rij %2, status %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Volgorde omkeren</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Sorteren op bestandsnaam</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Afbeeldingen verplaatsen</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Afbeeldingen zoeken</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Afbeeldingen toevoegen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n bestand is geen afbeelding en is weggelaten:
%1</numerusform>
            <numerusform>%n bestanden zijn geen afbeeldingen en zijn weggelaten:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Lichtbak</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n afbeelding kon niet worden gelezen en wordt als tijdelijke aanduiding getoond:
%1</numerusform>
            <numerusform>%n afbeeldingen konden niet worden gelezen en worden als tijdelijke aanduiding getoond:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Afbeeldingen verwijderen</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Een nieuw project maken.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Openen...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Project openen.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Op&amp;slaan</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Project opslaan.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Opslaan als...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Project onder een andere naam opslaan.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als standaard opslaan</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>De huidige instellingen als standaard opslaan.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>Standaard he&amp;rstellen</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>De huidige standaardinstellingen terugzetten naar de standaardinstellingen van het systeem.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Opslaan als droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Opslaan als droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Opslaan als sjabloon...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Instellingen...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Over %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Online &amp;help</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Skin-editor...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>De skin-editor starten.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Geïntegreerde webserver...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Venster van de geïntegreerde webserver tonen.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Camera-/draaitafelbesturing...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Venster voor camera- en draaitafelbesturing tonen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Recente bestanden</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nieuw van sjabloon</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtra</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Project bijwerken</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projectbestand (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Vaultlens-projectbestand (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menu wissen</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>nieuw_project</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>%1-projectbestand opslaan</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niet-opgeslagen wijzigingen</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Wijzigingen opslaan?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Standaardinstellingen herstellen</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Wilt u uw standaardinstellingen echt terugzetten naar de standaardinstellingen van het systeem?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Opslaan als sjabloon</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Sjabloonnaam</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Een sjabloonnaam mag geen &quot;/&quot; bevatten en niet met &quot;.&quot; beginnen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; bestaat al. Wilt u het vervangen?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Het project moet worden opgeslagen voordat het eerste bestand wordt geëxporteerd.
De projectmap dient als basis voor alle geëxporteerde bestanden.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Alles maken</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Hiermee worden alle uitvoerbestanden opnieuw gemaakt en overschreven! Wilt u doorgaan?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Bestand %1 maken</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Invoer opnemen</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Invoer selecteren</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Het invoerformaat en de afbeeldingen selecteren.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Lichtbak</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>De lichtbak openen om afbeeldingen toe te voegen en te herschikken.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Afbeeldingen bewerken</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Afbeeldingen bijsnijden en bewerken.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converteren</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Afbeeldingen converteren en een nieuw project maken.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Weergaveparameters</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Weergaveparameters en standaardweergave wijzigen.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Gebruikersgegevens</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Gebruikersgegevensvelden wijzigen (informatie die aan het uitvoerbestand wordt toegevoegd).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Hotspots wijzigen/toevoegen.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nieuw uitvoerformaat:</translation>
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
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Nieuw uitvoerformaat toevoegen.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Openen na maken</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Alle uitvoerbestanden maken.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Beginkolom</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Beginrij</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Beginstatus</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/tijd</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspots gedefinieerd</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projectbestand</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Afbeeldingsgrootte</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Afmetingen</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 kolommen, %L2 rijen</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>De camera- en draaitafelbesturing openen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;luiten</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Het venster van dit project sluiten.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Alle vensters sluiten en afsluiten.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online help</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>De helppagina kon niet naar de gegevensmap van het programma worden geschreven.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Het project &apos;%1&apos; kan niet worden geladen.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Uitvoer maken</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>De uitvoer wordt buiten de projectmap &apos;%1&apos; geschreven, in:
%2

Bestanden daar met de namen van de uitvoer worden vervangen. Daar schrijven?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>&apos;%1&apos; kan niet worden geopend: dit bestand of deze map bestaat niet.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Er is %n probleem gevonden. De eerste %1:</numerusform>
            <numerusform>Er zijn %n problemen gevonden. De eerste %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Uitvoer van een soort die dit programma niet kent, blijft in het projectbestand bewaard, maar wordt niet getoond of gemaakt: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Uitvoerbestand maken</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Uitvoerbestand openen</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Uitvoerformaat verwijderen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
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
        <translation>Bestand: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Het uitvoerbestand &apos;%1&apos; nu maken?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Het project moet worden opgeslagen voordat het eerste bestand wordt geëxporteerd.
De projectmap dient als basis voor alle geëxporteerde bestanden.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Uitvoer maken</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Hiermee wordt het bestand &apos;%1&apos; opnieuw gemaakt en overschreven! Wilt u doorgaan?</translation>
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
        <translation>Afbeeldingsbreedte: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Basisinstellingen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Tegelgrootte niveau:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Bestandsnaam:</translation>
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
        <translation>Bestanden genereren</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Overlap:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>1 pixel overlap</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Eén pixel overlap aan tegels toevoegen om zichtbare naden te voorkomen.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Geheugen ruwe afbeeldingen:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Bitmapgeheugen:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Grootte downloadwachtrij:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Grootte decodeerwachtrij:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaus</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Insluiten</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Laden bij opstarten</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Decoderen bij opstarten</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Cachen bij opstarten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Nieuw niveau toevoegen.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Niveau verwijderen.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Niveaus toevoegen</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Niveaus automatisch toevoegen?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Onvoldoende geheugen</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Geen samengestelde afbeelding. Sla op met &apos;Maximize Compatibility&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Altijd verborgen</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Altijd zichtbaar</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Huidige tonen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles tonen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Uitgeschakeld</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Heen en weer</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Eenmaal draaien</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>QuickTime-atoms</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>De film &apos;%1&apos; kan niet worden geschreven: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: beeldspoor</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>De film &apos;%1&apos; wordt niet geschreven: een afbeelding kan niet worden gelezen.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: hotspotspoor</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: bestand schrijven</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>de filmheader is groter dan %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>de gecomprimeerde filmheader kan niet worden uitgepakt</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>het bestand eindigt binnen een atom vóór enige filmheader</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>het bestand bevat geen filmheader</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>de film heeft geen QuickTime VR-objectsporen</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>de objectbeschrijving ontbreekt of is onleesbaar</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>de filmheader is afgekapt</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>er is geen afbeeldingsspoor</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>de objectbeschrijving geeft een raster van %1 x %2 x %3 afbeeldingen</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n afbeelding ligt voorbij het einde van het bestand; het bestand is afgekapt</numerusform>
            <numerusform>%n afbeeldingen liggen voorbij het einde van het bestand; het bestand is afgekapt</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>de objectbeschrijving en timing geven %1 x %2 x %3 aanzichten x %4 frames, maar het afbeeldingsspoor bevat %5 afbeeldingen</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Met venster</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Geen rand</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Exact passend</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles tonen</translation>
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
        <translation>Horizontaal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Verticaal</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Kolom %1, rij %2, status %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Kolom %1, rij %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Lees voor een uitgebreide beschrijving de &lt;a href=&quot;%1&quot;&gt;helppagina&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Verscherpingsparameters herstellen.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Hoeveelheid:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Straal:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Drempel:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>niveaus</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Het bestand %1 is geen skinbestand: het bevat geen skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fout: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fout: %1
Regel %2, kolom %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>De afbeelding &quot;%1&quot; van het element &quot;%2&quot; kan niet worden gelezen (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>De webengine die het voorbeeld uitvoert is gestopt (afsluitcode %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Het voorbeeld heeft geen map voor zijn bestanden: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Het spelerscript kon niet naar %1 worden geschreven.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live voorbeeld</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>De skin kon niet worden gegenereerd: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>De voorbeeldpagina kon niet worden geschreven: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Pan naar links</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Pan naar rechts</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Tilt omhoog</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Tilt omlaag</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ga naar URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Volgend panorama openen</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standaardweergave</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Naar standaardweergave</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Naar weergave</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Volledig scherm aan/uit</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Volledig scherm openen</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Elementpositie instellen</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Elementpositie wijzigen</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Elementpositie wisselen</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Relatieve positie instellen</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Relatieve positie wijzigen</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Elementhoek instellen</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Elementhoek wijzigen</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Elementhoek wisselen</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Automatisch draaien starten</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Automatisch draaien stoppen</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Automatisch draaien aan/uit</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Elementschaal instellen</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Elementschaal wijzigen</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Elementschaal wisselen</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Elementalfa instellen</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Elementalfa wijzigen</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Elementalfa wisselen</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Element verbergen</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Element tonen</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Video afspelen</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Video stoppen</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Video pauzeren</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Video vooruit</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Video achteruit</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Zichtbaarheid element wisselen</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Klik activeren</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Tekst instellen</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Media afspelen</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Media stoppen</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Media pauzeren</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Media afspelen/pauzeren</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Media activeren</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Volume instellen</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Volume wijzigen</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Weergavestatus wijzigen</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Viewermodus wijzigen</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Polygoonmodus wijzigen</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisatie</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Viewer-initialisatie</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Muisklik</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Dubbelklik met muis</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Ingedrukt</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Muisknop omlaag</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Muisknop omhoog</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Muis binnen</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Muis buiten</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Muis erboven</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Niveaus geladen</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Niveaus opnieuw laden</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Volledig scherm openen</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Volledig scherm verlaten</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activeren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deactiveren</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Schalen</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Schalen X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Schalen Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Verplaatsen X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Verplaatsen Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Pan</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Pan noord</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Pan)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Tilt</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Tilt)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Beeldhoek</translation>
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
        <translation>Muis X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Muis Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canvas</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Uiterlijk</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechthoek</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>SVG-afbeelding</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>SWF-bestand</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Externe afbeelding</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Hotspotsjabloon</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Knooppuntmarkering</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acties</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifiers</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breedte:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hoogte:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Raster:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Boven:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Rechts:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Onder:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Deze ID is al aan een ander element toegewezen!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anker:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Grootte:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Schaling:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Midden:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Hoek:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Zichtbaar:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Handcursor:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>Hotspot-proxy-ID:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Uitvoer beperken:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Niet gebruiken in Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Niet gebruiken in HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Herhalen:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Downloaden:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Exporteren naar eerste frame</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normaal:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Afbeelding:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Afbeelding wijzigen</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>SWF-bestand wijzigen</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-bestanden (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>SVG-afbeelding wijzigen</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-bestanden (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Grootte: %L1kb</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Maskeren:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ingeschakeld</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Achtergrond:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Ingeschakeld:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kleur:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Straal:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Uitlijnen:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centreren</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Uitvullen</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Tekstterugloop</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Automatische grootte</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Schuifbalk</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evalueren</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Naar knop converteren</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Muis erboven:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Geselecteerd:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formaat:</translation>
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
        <translation>JPEG met alfa</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Kwaliteit:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoog</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Laden:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>SWF ontladen bij verbergen</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Externe URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D-vervorming:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D-afstand:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Tourknooppunt/tag:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Klonen als normaal:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Klonen als actief:</translation>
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
        <translation>Geluiden</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Niveau: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Knippen</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Ontgrendelen in editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Vergrendelen in editor</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Actie plakken</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Acties plakken</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Modifier plakken</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Modifiers plakken</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Element plakken</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Elementen plakken</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle acties verwijderen</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle modifiers verwijderen</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-projectbestand (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>In bestandsbeheer tonen</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Openen in Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Een tegelniveau heeft geen breedte.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>De tegelgrootte van een niveau moet minstens 1 pixel zijn.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>De tegels van &apos;%1&apos; worden niet geschreven: de afbeelding kan niet worden gelezen. De eerder geschreven tegels blijven staan.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>De tegel kan niet worden gecodeerd.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Kan tegel &apos;%1&apos; niet schrijven: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Het tegelniveau van %1 pixels breed zou %1 x %2 pixels worden, meer dan %3 MB aan pixels; kies een smaller niveau.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Individuele verschuiving</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Wiebelcorrectie</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Ankerafbeelding:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Hoofdverschuiving:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Nevenverschuiving:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Rijverschuiving</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Alfa hulpbeeld:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Geluid toevoegen</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>De map %1 kon niet worden gemaakt.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Niet elke afbeelding van de skin kon worden geschreven.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Het ZIP-lid &quot;%1&quot; is beschadigd (CRC komt niet overeen).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>Het archief heeft %1 leden; een ZIP-archief bevat er hoogstens %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Het archief is groter dan 4 GiB, meer dan een ZIP-archief kan bevatten.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Kan %1 niet openen: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Het archief gebruikt ZIP64-extensies; deze worden niet ondersteund.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>De map van het ZIP-archief is beschadigd.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Het bestand is geen ZIP-archief.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>Het ZIP-archief is beschadigd bij byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>Het ZIP-archief is afgekapt.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>Het ZIP-archief is afgekapt: de map ontbreekt.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Het ZIP-lid &quot;%1&quot; heeft een onveilige naam en is overgeslagen.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>Het ZIP-archief is afgekapt in lid &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Het ZIP-lid &quot;%1&quot; gebruikt compressiemethode %2; deze wordt niet ondersteund.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Het ZIP-lid &quot;%1&quot; geeft een onmogelijke grootte van %2 bytes op.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>Het ZIP-archief pakt uit tot meer dan %1 bytes; lid &quot;%2&quot; is overgeslagen.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>Het ZIP-archief pakt uit tot meer dan %1 bytes; lid &quot;%2&quot; is niet uitgepakt.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Het ZIP-lid &quot;%1&quot; pakt uit tot %2 bytes, meer dan de toegestane %3; het is overgeslagen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>De naam &quot;%1&quot; kan niet in een ZIP-archief worden opgeslagen: hij bevat stuurtekens, begint met &quot;/&quot; of een station, of klimt omhoog met &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>De ingepakte gegevens zijn beschadigd.</translation>
    </message>
</context>
</TS>
