<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Schwenk/Neigung/Sichtfeld:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Schwenk/Neigung/Sichtfeld:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Versatz X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Versatz X/Y (/Grenze X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Skalierung X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Aktionseinstellungen</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Unbekannt (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Hilfslinie hinzufügen.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Schärfen</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masken</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformieren</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Nichts zu exportieren: Nennen Sie die Projektdateien oder Bilderordner nach -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp und --askud zeigen einen Dialog, der einen Bildschirm braucht: Es wird nichts exportiert.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Der Export von &apos;%1&apos; wurde abgebrochen.</translation>
    </message>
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
    <message>
        <source>Batch Export</source>
        <translation>Stapelexport</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>Beim Stapelexport sind diese Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; wird nicht erstellt: Es würde außerhalb des Projektordners &apos;%2&apos; geschrieben, in &apos;%3&apos;. Geben Sie --allowoutside an, um das zu erlauben.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Die Ausgabe &apos;%1&apos; des Projekts &apos;%2&apos; wird nicht erstellt: Eine Ausgabe dieser Art gibt es nicht.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Es wird nichts exportiert: Das Projekt &apos;%1&apos; hat keine Ausgaben.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 Bit %2</translation>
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
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Es ist kein Update-Feed eingestellt. Tragen Sie die Adresse des Feeds als &quot;url&quot; im Abschnitt [versioncheck] von %1 ein.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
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
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Generisch</translation>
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
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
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
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>k. A.</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Hinzufügen </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Löschen </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Die Flash-Player-Vorlage &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Flash-Ausgabe erstellen</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Die Ausgabe hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Hotspots werden hinzugefügt</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: Metadaten werden hinzugefügt</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: Dateien werden geschrieben</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Datei wird geschrieben</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Das Farbprofil eines Bildes kann nicht verwendet werden (%1); das Bild wird als sRGB genommen.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Das Farbprofil des Bildes &apos;%1&apos; kann nicht verwendet werden (%2); das Bild wird als sRGB genommen.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>ein Teil davon fehlt</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>ein Teil davon ist doppelt vorhanden</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>es kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>es hat nur %1 Bytes</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>es ist leer</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>es ist für %1-Pixel gemacht, nicht für %2-Pixel</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>sein Kopf nennt %1 Bytes, es hat aber %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>seine Teile sind falsch nummeriert</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>seine Tag-Tabelle reicht über sein Ende hinaus</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Bild wird transformiert...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Bildgröße wird geändert...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Bilder (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>vorne</translation>
    </message>
    <message>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <source>back</source>
        <translation>hinten</translation>
    </message>
    <message>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <source>up</source>
        <translation>oben</translation>
    </message>
    <message>
        <source>down</source>
        <translation>unten</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos; wird geladen</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>%1 &apos;%2&apos; wird gespeichert</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>JPEG-Fehler: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>das Bild hat mehr als %1 progressive Durchgänge</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>das progressive Bild (%1 x %2 Pixel) bräuchte zum Dekodieren %3 MiB, mehr als die erlaubten %4 MiB; als Baseline-JPEG gespeichert wird es gelesen</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>PNG-Fehler: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Die Kamera-Rohdatei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Kamera-Rohdateien können in dieser Version nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Kein Photoshop-Dokument</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Beschädigtes Photoshop-Dokument</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Nicht unterstützte Komprimierung im Photoshop-Dokument</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Photoshop-Dokument kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Photoshop-Dokument kann nicht gelesen werden: Die Datei endet nach %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>Indizierte Farben</translation>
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
        <translation>Mehrkanal</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>Duplex</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Photoshop-Dokument kann nicht gelesen werden: Der Farbmodus %1 mit %2 Bit pro Kanal wird nicht unterstützt</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>%1 Zeilen des Photoshop-Dokuments konnten nicht gelesen werden (Zeilen %2 bis %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Beschädigtes Photoshop-Dokument: Die Länge eines Abschnitts reicht über das Dateiende hinaus</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Die TIFF-Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Die TIFF-Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>%1 Zeilen der TIFF-Datei konnten nicht gelesen werden (Zeilen %2 bis %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>das Schreiben ist fehlgeschlagen</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Nicht mehr warnen</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>HTML5-Export</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>HTML-Datei</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Vorlagenfehler: Die Vorlage &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>Die Seite hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Ausgabedateien werden hinzugefügt</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Die Seite &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Vorlagenfehler
Die Vorlage darf &apos;%1&apos; nicht kopieren.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Das Paket kann den Dateinamen &apos;%1&apos; nicht aufnehmen.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Das Paket wäre größer, als eine Paketdatei aufnehmen kann (4 GB, 65534 Dateien).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde kein Paket geschrieben.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Ausgabe wird geschrieben</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Das Paket &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Die Seite verwendet die Datei &apos;%1&apos;, die nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Sie würde außerhalb des Projektordners &apos;%1&apos; geschrieben, in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Sie übernimmt ihre Größe vom ersten Bild &apos;%1&apos;, das nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Die Ausgabe wird nicht geschrieben: Sie übernimmt ihre Größe vom ersten Bild &apos;%1&apos;, das nicht gelesen werden kann: %2</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Ihre Bilder stammen aus dem QuickTime-VR-Film &apos;%1&apos;, der nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Sie übernimmt ihre Größe vom ersten Bild des Films &apos;%1&apos;, der nicht gelesen werden kann.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Die Ausgabe wird nicht geschrieben: Ihre Bilder wären so groß wie das Zuschnittrechteck, %1 x %2 Pixel, größer als ein Bild sein kann (höchstens %3 Pixel pro Seite und %4 Megapixel, im Rahmen des Arbeitsspeichers dieses Computers).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Eine andere Ausgabe des Projekts schreibt ebenfalls &apos;%1&apos;. Geben Sie jeder Ausgabe einen eigenen Dateinamen.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Vorlagenfehler
Die Seite und ihre Dateien wären größer als %1 MB.</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Bilddatei &apos;%1&apos; nicht gefunden.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Die Bilddatei &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Das Hotspot-Bild %1 des Films &apos;%2&apos; ist beschädigt.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Das Bild %1 des Films &apos;%2&apos; ist beschädigt.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Die Bilddatei &apos;%1&apos; ist beschädigt.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Das leere Bild in Spalte %1, Zeile %2, Zustand %3 kann nicht veröffentlicht werden: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Das Bild &apos;%1&apos; kann nicht veröffentlicht werden: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Die Bilddatei &apos;%1&apos; kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Das Sequenzmuster braucht zu lange zur Auswertung; die Bilder des Rasters wurden nicht benannt.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Die Datei enthält kein Projekt: Ihr Wurzelelement ist leer.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Das Bildraster mit %1 x %2 x %3 x %4 Plätzen ist zu groß; höchstens %5 Plätze werden unterstützt.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Die Datei ist zu groß für eine Projektdatei.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fehler: %1
Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Das Projekt wird nicht über &apos;%1&apos; gespeichert: Das Projekt wurde aus dieser Datei erstellt.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Miniaturen werden geladen</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Die Vaultlens-Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Die Datei ist zu groß für ein Vaultlens-Projekt.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Das Bildraster mit %1 x %2 x %3 Plätzen ist zu groß; höchstens %4 Plätze werden unterstützt.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Der Basisname der Bilder enthält Steuerzeichen; das Sequenzmuster wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Der Dateiname des Bildes in Spalte %1, Zeile %2, Zustand %3 enthält Steuerzeichen; er wurde nicht importiert.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Der QuickTime-VR-Film &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; ist kein QuickTime-VR-Objektfilm: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Der QuickTime-VR-Film &apos;%1&apos; ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Der QuickTime-VR-Film &apos;%1&apos; hat ein Raster von %2 x %3 x %4 x %5 Bildern; höchstens %6 werden unterstützt.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Das Hotspot-Bild &apos;%1&apos; konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Das Projekt nennt keinen QuickTime-VR-Film, aus dem es seine Bilder nimmt.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Der QuickTime-VR-Film &apos;%1&apos; kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Das Bildraster mit %1 x %2 x %3 x %4 Plätzen hat eine negative Größe; Spalten, Zeilen, Zustände und Animationsbilder werden ab 1 gezählt.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Die Datei ist kein Projekt: Sie enthält &lt;%1&gt;, wo ein Projekt &lt;object&gt; enthält.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>es ist ein Graustufenbild; nur Farbbilder (RGB) werden gelesen</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>seine Farben sind nicht als RGB gespeichert; nur Farbbilder (RGB) werden gelesen</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>es ist keine Bilddatei, die das Programm liest</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>die Datei ist abgeschnitten</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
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
        <translation>Eine sicher geschriebene Datei kann nur zum Schreiben geöffnet werden.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Kein Dateiname angegeben.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 ist keine reguläre Datei.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Die Datei war nicht zum Schreiben geöffnet.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Nur %1 von %2 Bytes wurden auf den Datenträger geschrieben.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Der Ordner %1 existiert nicht und kann in %2 nicht angelegt werden: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Das Skript benötigt mehr als %1 MB Speicher.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Das Skript lief länger als %1 Sekunden.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Der Name einer Einstellung muss 1 bis %1 Zeichen lang sein.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Die Einstellung &apos;%1&apos; ist größer als %2 Bytes; sie wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Ein Drehteller-Skript kann höchstens %1 Einstellungen speichern; &apos;%2&apos; wird nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(eine Ausnahme ohne Text)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Schnellaufnahme</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Bild wird aufgenommen (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Bild wird heruntergeladen (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Aufnahmepause</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Bewegung (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Bewegungspause</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Die Bilddatei &apos;%1&apos; wird nicht übernommen: %2</translation>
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
        <translation>Der Webbrowser konnte für %1 nicht gestartet werden.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Das aufgerufene Programm wurde mit Code %1 beendet.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>USB-Kamera %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Verzeichnisse:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>HTML-Dateien:</translation>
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
        <translation>Integrierter Webserver</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Server neu starten</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Geschwindigkeitsbegrenzung:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kByte/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Webserver-Fehler: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>Der Export liest diese Datei (ein Quellbild, die Projektdatei, eine Maske, den Skin oder die Vorlage); sie wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Sie liegt außerhalb des für die Ausgabe gewählten Ordners (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>Elemente zu tief verschachtelt</translation>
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
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Zuschnitt zurücksetzen.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Bilder drehen:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Eine Hintergrundfarbe aus dem Bild aufnehmen.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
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
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Übersetzung von Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Warnung: Sie müssen den Zuschnitt anpassen oder den &lt;a href=&apos;autocrop&apos;&gt;automatischen Zuschnitt&lt;/a&gt; verwenden, um den Hintergrund abzuschneiden!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Warnung: Die Taumelkorrektur liefert möglicherweise keine genauen Ergebnisse. Für bessere Ergebnisse passen Sie bitte die Parameter der Taumelkorrektur an oder &lt;a href=&apos;anchorimage&apos;&gt;wählen Sie ein anderes Ankerbild!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Bildbearbeitung</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Lineale anzeigen</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Zuschneiden</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Das Bild zuschneiden.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>Ton&amp;werte</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Tonwerte anpassen.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Schärfen</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Bild schärfen.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maske</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Masken zeichnen.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformieren</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Bilder transformieren.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Spalte: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Zustand: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Anzeigemodus:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Zuschnittparameter</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Tonwertparameter</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Schärfungsparameter</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Maskenparameter</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Transformationsparameter</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Zuschnitt ändern</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Ausrichtung ändern</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Hintergrundfarbe ändern</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Tonwerte ändern</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Farbtemperatur/Tönung ändern</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Schärfung ändern</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Maskenparameter ändern</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Maskenfarbe ändern</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Maskenränder ändern</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Maskenpolygon erstellen</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Maskenpolygon löschen</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Maskenpolygon ändern</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Maske in Spalten kopieren</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Maske in Zeilen kopieren</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Maske in Zustände kopieren</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Einzeltransformation ändern</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Transformation der Taumelkorrektur ändern</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Ankerbild der Taumelkorrektur ändern</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildqualität:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Kompressionsfaktor (gilt nur für JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Bildverzeichnis:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Bildverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Projekt erstellen:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>konvertiert</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Neues Projekt nach dem Export öffnen:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Format als Standard speichern</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>Das Bildverzeichnis enthält die Quellbilder; wählen Sie ein anderes.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; ist eines der Quellbilder; wählen Sie ein anderes Bildverzeichnis oder Muster.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Das Muster gibt mehr als einem Bild den Namen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Wählen Sie ein Bildverzeichnis.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Die Konvertierung wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Punkt- &amp;&amp; Polygon-Hotspots</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Flächen-Hotspots</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Hotspot-Liste</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Hotspot hinzufügen:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Punkt-Hotspot hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Polygon-Hotspot hinzufügen (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Hinweise anzeigen:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Spalte: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Zustand: </translation>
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
        <translation>In allen Spalten wiederverwenden</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>In allen Zeilen wiederverwenden</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Für Zustand wiederverwenden</translation>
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
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Hotspot löschen</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Hotspots wiederverwenden:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Zustände</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Neuen Hotspot hinzufügen.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Hotspot löschen.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Bild:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Werkzeug:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rechteck zeichnen.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Abgerundetes Rechteck zeichnen.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Ellipse zeichnen.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Polygon zeichnen.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Radieren</translation>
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
        <translation>Ausgewählte Hotspots löschen (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>Das Bild hat keinen Dateinamen, daher kann sein Hotspot-Bild nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Hotspot-Editor</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Nicht genügend Speicher!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Alle 255 Flächen-Hotspots sind belegt.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Zustand %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Zeile %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Spalte %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>Die Hotspot-ID muss eindeutig sein und darf nicht leer sein!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Hotspot löschen</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Hotspot(s) löschen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Punkt-Hotspot: Doppelklicken Sie auf das Bild, um ihn zu platzieren. Polygon-Hotspot: Doppelklicken Sie, um ihn zu beginnen, klicken Sie, um Ecken hinzuzufügen, und klicken Sie mit der rechten Maustaste, um ihn abzuschließen.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Die Änderungen an den Hotspots im Projekt speichern?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Eingabe:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Leuchtpult öffnen</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Speicherort:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Pfad:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Sequenz einrichten</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Zustände:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Testmuster</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>QTVR-Datei:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Basispfad</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>QTVR-Datei</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>QuickTime-Objektfilm (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Alle Dateien gefunden!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Datei &apos;%1&apos; nicht gefunden!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Fügen Sie die einzelnen Bilder im Fenster „Leuchtpult“ hinzu.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Zustände:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Eingabebilder:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Reservebilder:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Leuchtpult (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Leuchtpult</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Rastergröße ändern</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Ein Raster von %1 x %2 x %3 Bildern ist zu groß.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Zustand %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Bilder importieren</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Ausgabedatei:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-Skin (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Bildbreite:</translation>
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
        <translation>Fensterbreite</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Fensterhöhe</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Zoom aktivieren</translation>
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
        <translation>Mitte:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Bewegung:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Automatische Bewegung</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Verzögerung:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Hotspot-Textfeld</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Sichtbar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Polygon-Hotspots</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Ansichtsmodus:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Hintergrundfarbe:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Rahmenfarbe:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Bearbeiten...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Datei...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Mausrad:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>HTML-Datei aktivieren</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Vorlagenparameter</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Vorlagenausgabe</translation>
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
        <translation>Ausgabedatei der Vorlage</translation>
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
        <translation>Glättung:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multiauflösung</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Flash-Ausgabe</translation>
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
        <translation>Bildeinstellungen</translation>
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
        <translation>JPEG mit Alpha</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildqualität:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Leere Bilder:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Vorheriges Bild wiederholen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Größe des Bildfensters:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Bildrate:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Bühnenskalierung:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Bildskalierung:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skin/Steuerung</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Externe Steuerung:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha:</translation>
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
        <translation>aktiviert</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Ladetext:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Links:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Ladebalken:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Füllung:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Ladebild:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Öffnen...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Download/Vorschau</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Vorschauqualität:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Bewegung:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Trägheit</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Maus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Im Browser deaktivieren</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Lokale Sicherheit:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Netzwerkzugriff erlauben</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Zugriff auf lokale Dateien oder das Netzwerk erlauben, wenn die SWF-Datei lokal geladen wird.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Eintrag &apos;Vollbild&apos; hinzufügen</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Linktext:</translation>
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
        <translation>Bild des Vorladers</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>%1-Konfigurationsdatei (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multiauflösung</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>HTML5-Ausgabe</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Bildeinstellungen</translation>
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
        <translation>Bildqualität:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Ausgabepfad der Bilder:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Verzeichnis für Objektbilder</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Vorladen:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>alle Bilder vorladen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Größe des Bildfensters:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Sichtbar:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Bildskalierung:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>SVG in PNG umwandeln</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Verzeichnis für Skin-Bilder</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Empfindlichkeit:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Bewegung:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Trägheit</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Maus:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Doppelklick:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Tastatur:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Bildeinstellungen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Fenstergröße:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Zustand %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Zustand bei gedrückter Maustaste:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>QuickTime-VR-Film (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>QuickTime-Ausgabe</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Bildqualität:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Webserver</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Bilder/Skin-Editor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Überschreiben bestätigen</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Nach dem Festlegen der Parameter erstellen</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>TIFF-Dateien komprimiert speichern</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Updates:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Alle 7 Tage nach Updates suchen</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Betaversionen einbeziehen</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Werkzeugleiste:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Datei-Werkzeugleiste ausblenden</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Debug-Meldungen im Protokollfenster anzeigen</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Warnungen zurücksetzen</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Warndialoge:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Auswählen...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Verzeichnisse</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Skin-Verzeichnis:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Standard-Skin-Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Verzeichnis der Steuerungen:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Standardverzeichnis der Steuerungen auswählen</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Vorlagenverzeichnis:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Standard-Vorlagenverzeichnis auswählen</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Drehteller-Verzeichnis:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Standard-Drehteller-Verzeichnis auswählen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Standardordner:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Dateiendung:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Einstellungen des integrierten Webservers</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>HTML-Ausgabe öffnen:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Integrierten Webserver verwenden</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Netzwerkzugriff:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Nur lokaler Host</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Wenn ausgewählt, lauscht der Webserver nur auf der Adresse localhost.</translation>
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
        <translation>Einstellungen für Bilder/Skin-Editor</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Box</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Dreieck</translation>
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
        <translation>Gauß weich</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gauß scharf</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Quadratisch</translation>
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
        <translation>Interpolationsfilter:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Ein höherer Wert ergibt eine bessere Qualität in den Vorschaufenstern, benötigt aber auch mehr Arbeitsspeicher.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Größe des Vorschaubildes:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Skin-Editor:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Geöffnete Eigenschaftenbereiche merken</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Systemstandard</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Sie müssen die Anwendung neu starten, um die gewählte Sprache zu aktivieren.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Schließen:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Beim Schließen des letzten Fensters beenden</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Datum und Uhrzeit:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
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
        <translation>Steuerung</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>umlaufend</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>umgekehrt</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Vertauschen:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horizontal/vertikal</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standardansicht</translation>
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
        <translation>Spalte:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Standardansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Zur Standardansicht gehen</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Festlegen</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Aktuelle Ansicht als Standardansicht übernehmen</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Betrachtungsparameter</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Möchten Sie die aktuelle Ansicht als Standardansicht für den Objektfilm speichern?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Skin-Editor</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Baum</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Aktion ausschneiden</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Aktionen ausschneiden</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Modifikator ausschneiden</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Modifikatoren ausschneiden</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Elemente ausschneiden</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; ausschneiden</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Textelement durch Einfügen erstellen</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Aktionen einfügen</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Aktion einfügen</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Modifikatoren einfügen</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Modifikator einfügen</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Elemente einfügen</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; einfügen</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Rechteck erstellen</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Textelement erstellen</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Externes Element erstellen</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Hotspot-Vorlage erstellen</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Markierungselement erstellen</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Container erstellen</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Neue Bilder importieren</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Bildelement erstellen</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Bildelemente erstellen</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Neue Schaltflächen importieren</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Schaltfläche erstellen</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Schaltflächen erstellen</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>SVG importieren</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>SVG-Element erstellen</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>SVG-Elemente erstellen</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>SWF importieren</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Flash-Element erstellen</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Flash-Elemente erstellen</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-Dateien (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-Dateien (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Standard-Ladebalken hinzufügen</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wird geladen...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Im Editor entsperren</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Im Editor sperren</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; verschieben</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Elemente verschieben</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Größe der Elemente ändern</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Größe von Element &quot;%1&quot; ändern</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; löschen</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Elemente löschen</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; neu anordnen</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Elemente neu anordnen</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Element &quot;%1&quot; ändern</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Elemente ändern</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Bild &quot;%1&quot; in Schaltfläche umwandeln</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Bilder in Schaltflächen umwandeln</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Elemente ausrichten</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Elemente verteilen</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle Modifikatoren löschen</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle Aktionen löschen</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Aktion erstellen</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Aktion ändern</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Aktion neu anordnen</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Aktion löschen</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Modifikator erstellen</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modifikator ändern</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Modifikator neu anordnen</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Modifikator löschen</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Klang ändern</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Klang löschen</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Skin-Einstellungen ändern</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Brambleworks-Skin (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Skin-Editor: Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Änderungen am Skin speichern?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Skin öffnen</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Diese Skin-Datei wurde mit einer neueren Version von Skyloom erstellt.
Einige Funktionen funktionieren möglicherweise nicht.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Skin speichern</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>MP3-Klang hinzufügen</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>MP3-Klang (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Klänge hinzufügen</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Klang hinzufügen</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>SWF-Element erstellen</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Keine Markierungsvorlage</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Sie müssen eine Markierungsvorlage mit der Element-ID &apos;markertemplate&apos; definieren!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Markierung aus Tour-Knoten erstellen</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Auswählen</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Auswahlzeiger.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;ontainer</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Container zeichnen.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rechteck zeichnen.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Text</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Textfeld zeichnen.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Bild hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Schaltfläche</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Schaltfläche hinzufügen.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Skalierbare Vektorgrafik hinzufügen.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Flash-SWF-Element hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Extern</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Externes Bild oder SWF hinzufügen.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Hotspot-Vorlage hinzufügen.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Obere Kanten</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Vertikale Mitten</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Untere Kanten</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Linke Kanten</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Horizontale Mitten</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Rechte Kanten</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Maus darüber</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lemente</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Einen neuen Skin erstellen.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Skin importieren...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Skin exportieren als...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Den Inhalt der aktuellen Auswahl in die Zwischenablage ausschneiden.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Den Inhalt der aktuellen Auswahl in die Zwischenablage kopieren.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Den Inhalt der Zwischenablage in die aktuelle Auswahl einfügen.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Ausgewählte Objekte im Editor sperren/entsperren.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>An Hilfslinien ausrichten</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Baumansicht wieder andocken</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Baumansicht abdocken</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Eigenschaftenansicht wieder andocken</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Eigenschaftenansicht abdocken</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Kompakte Baumansicht</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Eigenschaften einzeln anzeigen</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Aktionen anzeigen</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Modifikatoren anzeigen</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Klang hinzufügen...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Den Standard-Ladebalken zum aktuellen Skin hinzufügen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Baumansicht</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Eigenschaftenansicht</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Den Skin-Editor schließen.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Fehler beim Schreiben der Datei &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Der Skin wird ohne die Teile geöffnet, die nicht gelesen werden können.</translation>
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
        <translation>Dialog anzeigen:</translation>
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
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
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
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Hilfe:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>E-Mail:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Drehteller</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Kamera-/Drehtellersteuerung</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>Au&amp;fnahme</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Eine Testaufnahme machen.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>&amp;Liveview umschalten</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Liveview ein-/ausschalten.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Neu aufnehmen</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Aktuelles Bild neu aufnehmen.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Spalte: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Zeile: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Zustand: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Bilder drehen:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Anzeigemodus:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Tiefen</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Vorschau abdocken</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Liveview in ein schwebendes Fenster abdocken.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Kamera verbinden</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Drehteller verbinden</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Kamera:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Drehteller:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Benutzerdaten bearbeiten</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Projektdatei:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Nummerierte Ordner</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Wählt automatisch einen Ordnernamen.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Bildpfad</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Bildpfad:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Zeilen:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Zustände:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Aufnahme:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Zeile:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Zustand:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mehr Optionen</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Auslöser</translation>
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
        <translation>Auslöser:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Verzögerung vor dem Auslösen:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Verzögerung nach dem Auslösen:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Bildquelle</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Überwachter Ordner</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Überwachter Ordner:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Überwachter Ordner für Eingabebilder</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Speicher:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>In den Arbeitsspeicher aufnehmen</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Verschachtelt</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Bilddateien umbenennen:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Bildquelle:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Kameraeinstellungen</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Belichtungsprogramm:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Blendenzahl:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Verschluss:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Weißabgleich:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Bildformat:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Komprimierung:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Drehteller einrichten</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Drehtellersteuerung in ein schwebendes Fenster abdocken.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Drehtellersteuerung</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Schnellaufnahme starten</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Einzelschritt</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Aufnahme abbrechen</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Bildgröße:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Vorschau wieder andocken</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Liveview an das Hauptfenster andocken.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Drehtellersteuerung an das Hauptfenster andocken.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;Standard&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Sie können auch Benutzerdatenfelder wie title oder author verwenden (alles in Kleinbuchstaben).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Weniger Optionen</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Zustand %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Keine Kamera verbunden!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Kein Drehteller verbunden!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Bitte wählen Sie zuerst den Bildpfad.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>Im Schnellaufnahmemodus wird die Kamera vom Drehteller ausgelöst.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Bitte stellen Sie sicher, dass eine Auslöseverbindung vom Drehteller zur Kamera besteht!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Kamera trennen</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Drehteller trennen</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Keine Kamera gefunden. Schließen Sie eine Kamera über USB an und schalten Sie sie ein.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Hilfslinie</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Gespiegelt</translation>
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
        <translation>Gesperrt</translation>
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
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle Modifikatoren löschen</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle Aktionen löschen</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>Die Ausgabe hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Das Hotspot-Bild &apos;%1&apos; kann nicht kodiert werden</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Der Skin &apos;%1&apos; kann nicht vollständig gelesen werden.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Aus der Datei &apos;%1&apos; kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Die Bilder haben keine Größe: Das Zuschnittrechteck ist leer.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Das Player-Fenster hat keine Größe.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Die veröffentlichten Bilder hätten keine Größe.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Ihr Player-Fenster von %1 x %2 Pixeln ist zu groß. Die Bilder werden in der Größe des Fensters erstellt, und eine Seite darf höchstens %3 Pixel lang sein.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Die Breite ihres Player-Fensters, &quot;%1&quot;, ist keine ganze Zahl von Pixeln von 1 bis %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Die Höhe ihres Player-Fensters, &quot;%1&quot;, ist keine ganze Zahl von Pixeln von 1 bis %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Die Ausgabe wird nicht geschrieben: Ihre Bilder wären %1 x %2 Pixel groß; eine Seite darf höchstens %3 Pixel lang sein.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Der Export wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Bilder werden hinzugefügt</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Bildkacheln</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Der Film wird nicht geschrieben: Ein Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Die Bilder des Films können nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Der Skin-Text &quot;%1&quot; wurde abgebrochen: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Skin nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Der Skin &apos;%1&apos; kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Bilder werden hinzugefügt</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Flash-Ausgabe erstellen</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Die Ausgabe hat keinen Dateinamen.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Die Flash-Player-Vorlage &apos;%1&apos; kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Die veröffentlichten Bilder hätten keine Größe.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Datei wird geschrieben</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Ein Teil des Films kann nicht erstellt werden.</translation>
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
        <translation>Prozent</translation>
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
        <translation>Hotspot-Export</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Ein Sequenzmuster ist ein Skriptausdruck, der für jeden Platz des Rasters einmal ausgewertet wird; sein Wert ist der Dateiname des Bildes dieses Platzes, relativ zum Eingabeordner. Bei jeder Auswertung sind diese Namen gesetzt:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>die Position des Platzes, jeweils ab 0 gezählt</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>die Größe des Rasters</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt;, links mit &lt;code&gt;fill&lt;/code&gt; (ohne Angabe ein Leerzeichen) auf &lt;code&gt;width&lt;/code&gt; Zeichen aufgefüllt; &lt;code&gt;fill&lt;/code&gt; ist dieselbe Funktion</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>dasselbe, rechts aufgefüllt</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>die Metadaten des Projekts, soweit bekannt</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Beispiele für ein Raster aus 36 Spalten und 2 Zeilen:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Spalte %1, Zeile %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Das Eingabefenster zeigt während der Eingabe die Namen, die das Muster für den ersten und den letzten Platz ergibt. Ein Muster, das zu lange läuft oder keinen Text ergibt, zeigt statt eines Namens einen Fehlertext.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Ein Projekt ordnet die Fotos eines Objekts in einem Raster an: Spalten sind die Positionen rund um das Objekt, Zeilen die Höhenstufen, Zustände Varianten des Objekts. Alles Weitere zum Film (Bearbeitung, Betrachtungsparameter, Metadaten, Hotspots und Ausgaben) steht in der Projektdatei (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Sequenzmuster</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Positionen zählen</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Masken und Hotspots zeichnen</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>Im Eingabefenster wählen Sie, woher die Bilder kommen:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Einzelbilder&lt;/b&gt;: Bilder werden im Fenster Leuchtpult hinzugefügt und angeordnet (Eingabe › Leuchtpult öffnen oder die Schaltfläche Leuchtpult des Hauptfensters).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Bildsequenz&lt;/b&gt;: die Bilder eines Ordners, deren Dateinamen einem Muster folgen; jeder Platz des Rasters erhält den Namen, den das Muster für ihn ergibt.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Spalten, Zeilen und Zustände werden überall, wo eine Position angezeigt wird, ab 0 gezählt: in der Mustervorschau des Eingabefensters, in den Tooltips des Leuchtpults und in seiner Zustandsliste.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Maskenpolygone (Bildbearbeitung, Masken) sowie Hotspot-Polygone und -Punkte (Hotspot-Editor) beginnen mit einem &lt;b&gt;Doppelklick&lt;/b&gt; auf das Bild. Die weiteren Ecken eines Polygons folgen mit einfachen Klicks; ein Rechtsklick beendet es.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Hilfe › Nach Updates suchen liest einen Update-Feed (eine HTTPS-Adresse). Standardmäßig ist kein Feed eingestellt, daher läuft keine Suche von selbst. Um einen zu verwenden, tragen Sie seine Adresse als &lt;code&gt;url&lt;/code&gt; im Abschnitt &lt;code&gt;[versioncheck]&lt;/code&gt; der Einstellungsdatei des Programms ein, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>HTTPS-Adresse des Feeds</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Ohne Fenster erstellt das Programm die Ausgaben einer Projektdatei oder eines Bildordners, der in ein Vorlagenprojekt eingesetzt wird:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>Bildordner</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Wirkung</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>zuerst den Dialog Bildbearbeitung, Betrachtungsparameter oder Benutzerdaten anzeigen</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>die Projektdatei in den Bildordner schreiben</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>keine Ausgaben erstellen</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>Ausgaben außerhalb des Projektordners erlauben; ohne diese Option wird eine solche Ausgabe abgelehnt</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>in spinforge.log im aktuellen Ordner protokollieren</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Ein Export ersetzt nie eine Datei, die das Projekt liest (seine Bilder, die Projektdatei, Hotspot-Masken, den Skin oder die Seitenvorlage).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Stapelexport</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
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
        <translation>Ziel</translation>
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
        <translation>Fläche</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Das Hotspot-Bild &apos;%1&apos; konnte nicht gelesen werden. Es bleibt unverändert, solange Sie nicht auf diesem Bild malen.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Das Hotspot-Bild &apos;%1&apos; hat %2 x %3 Pixel, das Bild %4 x %5. Der überlappende Teil wird angezeigt; die Datei bleibt unverändert, solange Sie nicht auf diesem Bild malen.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Der Dateiname &apos;%1&apos; führt aus dem Ausgabeordner heraus.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Die Seite und ihre Dateien wären größer als %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Ein Vorschaubild mit %1 x %2 Pixeln ist zu groß: Keine Seite darf %3 Pixel überschreiten.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(ein Wert ohne Text)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Die Vorlage würde mehr als %1 Dateien erstellen.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Die Vorlage würde mehr als %1 Dateien hinzufügen.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Randloses Vollbild</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Flash-Ersatzplayer</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Flash-Objektfilm</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Flash-Objekt</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Flash bevorzugen, wenn verfügbar</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Benutzerdatentabelle anzeigen</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Benutzerdatentabelle einfügen</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Rahmenfarbe der Tabelle</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Textfarbe der Tabelle</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Hintergrundfarbe der Tabelle</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Eingebettetes XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>HTML5-Cache-Manifest erstellen</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Erweiterte Optionen:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>JavaScript-Schnittstelle aktivieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Brambleworks-Paket&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Alle Dateien der Ausgabe in einer Paketdatei, für den integrierten Webserver und zum Weitergeben.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>QuickTime-Steuerleiste anzeigen</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>DevalVR verwenden</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Der Ton wird im eigenen Audioplayer der Seite abgespielt.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Tondatei einbetten</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Tondatei</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Tontitel</translation>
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
        <translation>Es gibt keinen Skin zum Erzeugen.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Diese Skin-Dateien konnten nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Der Skin-Bildordner &quot;%1&quot; muss ein Ordner relativ zum Skin-Skript sein.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Tonwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Tönung:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Eine neutrale Farbe aufnehmen.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>%1 wird exportiert</translation>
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
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Eine Maskenfarbe aus dem Bild aufnehmen.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Weiche Kante:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Maske vom Rand</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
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
        <translation>Aktives Polygon</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>In allen Spalten wiederverwenden</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>In allen Zeilen wiederverwenden</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>In allen Zuständen wiederverwenden</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Maske in alle Spalten kopieren.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Maske in alle Zeilen kopieren.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Maske in alle Zustände kopieren.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Dadurch wird in jeder Spalte eine Kopie der Maske erstellt.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Dadurch wird in jeder Zeile eine Kopie der Maske erstellt.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Dadurch wird in jedem Zustand eine Kopie der Maske erstellt.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Maske kopieren</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Doppelklicken Sie auf das Bild, um ein Polygon zu beginnen, klicken Sie, um Ecken hinzuzufügen, und klicken Sie mit der rechten Maustaste, um es abzuschließen.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Modifikatoreinstellungen</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modifikator</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Ziel:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Faktor:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Versatz:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modifikator</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Versatz</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Neu aufnehmen</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Neuaufnahme nicht möglich!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Im Vorschaufenster anzeigen</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Greifen/Scrollen</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolut</translation>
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
        <translation>Bildbreite: %1, Flash %2</translation>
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
        <translation>Bildbreite: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Einzelbilder</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Bildstreifen</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Bildsequenz</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Datei: %1
Größe: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Spalte %1, Zeile %2, Zustand %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Reihenfolge umkehren</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Nach Dateiname sortieren</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Bilder verschieben</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Bilder werden gesucht</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Bilder werden hinzugefügt</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Bilder hinzufügen</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n Datei ist kein Bild und wurde ausgelassen:
%1</numerusform>
            <numerusform>%n Dateien sind keine Bilder und wurden ausgelassen:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Leuchtpult</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n Bild konnte nicht gelesen werden und wird als Platzhalter angezeigt:
%1</numerusform>
            <numerusform>%n Bilder konnten nicht gelesen werden und werden als Platzhalter angezeigt:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Bilder entfernen</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Ein neues Projekt erstellen.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Projekt öffnen.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Projekt speichern.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern unter...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Projekt unter einem anderen Namen speichern.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Die aktuellen Einstellungen als Standard speichern.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>Standard &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Die aktuellen Standardeinstellungen auf die Systemstandardeinstellungen zurücksetzen.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Als Droplet speichern...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Als Droplet speichern</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Als Vorlage speichern...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Über %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Online-&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Skin-Editor...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Den Skin-Editor starten.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Integrierter Webserver...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Das Fenster des integrierten Webservers anzeigen.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Kamera-/Drehtellersteuerung...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Das Fenster für die Kamera- und Drehtellersteuerung anzeigen.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Zuletzt verwendete Dateien</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Neu aus Vorlage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Projekt wird aktualisiert</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-Projektdatei (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Vaultlens-Projektdatei (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Menü leeren</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>neues_projekt</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>%1-Projektdatei speichern</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Änderungen speichern?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Standardeinstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Möchten Sie Ihre Standardeinstellungen wirklich auf die Systemstandardeinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Name der Vorlage</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Ein Vorlagenname darf kein &quot;/&quot; enthalten und nicht mit &quot;.&quot; beginnen.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; existiert bereits. Möchten Sie es ersetzen?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Das Projekt muss gespeichert werden, bevor die erste Datei exportiert wird.
Das Projektverzeichnis dient als Basis für alle exportierten Dateien.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Alle erstellen</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Dadurch werden alle Ausgabedateien neu erstellt und überschrieben! Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Datei %1 wird erstellt</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Eingabe aufnehmen</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Eingabe auswählen</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Das Eingabeformat und die Bilder auswählen.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Leuchtpult</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Das Leuchtpult öffnen, um Bilder hinzuzufügen und neu anzuordnen.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Bilder bearbeiten</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Bilder zuschneiden und bearbeiten.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konvertieren</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Bilder konvertieren und ein neues Projekt erstellen.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Betrachtungsparameter</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Betrachtungsparameter und Standardansicht ändern.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Benutzerdaten</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Benutzerdatenfelder ändern (Informationen, die der Ausgabedatei hinzugefügt werden).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Hotspots ändern/hinzufügen.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Neues Ausgabeformat:</translation>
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
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Neues Ausgabeformat hinzufügen.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Nach dem Erstellen öffnen</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Alle Ausgabedateien erstellen.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Startspalte</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Startzeile</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Startzustand</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 Hotspots definiert</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Projektdatei</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 Spalten, %L2 Zeilen</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Die Kamera- und Drehtellersteuerung öffnen.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Das Fenster dieses Projekts schließen.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Alle Fenster schließen und beenden.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Die Hilfeseite konnte nicht in den Datenordner des Programms geschrieben werden.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Das Projekt &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Ausgabe erstellen</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Die Ausgabe wird außerhalb des Projektordners &apos;%1&apos; geschrieben, nach:
%2

Dort vorhandene Dateien mit den Namen der Ausgabe werden ersetzt. Dorthin schreiben?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>&apos;%1&apos; kann nicht geöffnet werden: Diese Datei oder dieser Ordner existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Es wurde %n Problem gefunden. Die ersten %1:</numerusform>
            <numerusform>Es wurden %n Probleme gefunden. Die ersten %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Ausgaben einer Art, die dieses Programm nicht kennt, bleiben in der Projektdatei erhalten, werden aber weder angezeigt noch erstellt: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Ausgabedatei erstellen</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Ausgabedatei öffnen</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Ausgabeformat entfernen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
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
        <translation>Datei: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Die Ausgabedatei &apos;%1&apos; jetzt erstellen?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Das Projekt muss gespeichert werden, bevor die erste Datei exportiert wird.
Das Projektverzeichnis dient als Basis für alle exportierten Dateien.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Ausgabe erstellen</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Dadurch wird die Datei &apos;%1&apos; neu erstellt und überschrieben! Möchten Sie fortfahren?</translation>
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
        <translation>Bildbreite: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Grundeinstellungen</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Kachelgröße der Stufe:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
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
        <translation>Dateien erzeugen</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Überlappung:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>1 Pixel Überlappung</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Den Kacheln ein Pixel Überlappung hinzufügen, um sichtbare Nahtstellen zu vermeiden.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Speicher für Rohbilder:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Bitmap-Speicher:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Größe der Download-Warteschlange:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Größe der Dekodier-Warteschlange:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Tonwerte</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Einbetten</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Beim Start laden</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Beim Start dekodieren</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Beim Start zwischenspeichern</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Neue Stufe hinzufügen.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Stufe entfernen.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Stufen hinzufügen</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Stufen automatisch hinzufügen?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Kein zusammengesetztes Bild. Bitte mit &apos;Kompatibilität maximieren&apos; speichern!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Immer ausgeblendet</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Immer sichtbar</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Aktuelles anzeigen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles anzeigen</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-Pong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Einmal drehen</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>QuickTime-Atome</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Der Film &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: Bildspur</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Der Film &apos;%1&apos; wird nicht geschrieben: Ein Bild kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: Hotspot-Spur</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: Datei wird geschrieben</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>der Film-Header ist größer als %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>der komprimierte Film-Header kann nicht entpackt werden</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>die Datei endet innerhalb eines Atoms vor jedem Film-Header</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>die Datei enthält keinen Film-Header</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>der Film hat keine QuickTime-VR-Objektspuren</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>seine Objektbeschreibung fehlt oder ist nicht lesbar</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>sein Film-Header ist abgeschnitten</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>er hat keine Bildspur</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>seine Objektbeschreibung gibt ein Raster von %1 x %2 x %3 Bildern an</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n Bild liegt hinter dem Dateiende; die Datei ist abgeschnitten</numerusform>
            <numerusform>%n Bilder liegen hinter dem Dateiende; die Datei ist abgeschnitten</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>seine Objektbeschreibung und Zeitangaben ergeben %1 x %2 x %3 Ansichten x %4 Einzelbilder, aber seine Bildspur enthält %5 Bilder</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Mit Fenster</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Kein Rand</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Exakt einpassen</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Alles anzeigen</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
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
        <translation>Spalte %1, Zeile %2, Zustand %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Spalte %1, Zeile %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Eine ausführliche Beschreibung finden Sie auf der &lt;a href=&quot;%1&quot;&gt;Hilfeseite&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Schärfungsparameter zurücksetzen.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Stärke:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Schwellenwert:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>Stufen</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Die Datei %1 ist keine Skin-Datei: Sie enthält keine skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Fehler: %1
Zeile %2, Spalte %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Das Bild &quot;%1&quot; des Elements &quot;%2&quot; kann nicht gelesen werden (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Die Web-Engine, die die Vorschau ausführt, wurde beendet (Exit-Code %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Die Vorschau hat keinen Ordner für ihre Dateien: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Das Player-Skript konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Live-Vorschau</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Der Skin konnte nicht erzeugt werden: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Die Vorschauseite konnte nicht geschrieben werden: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Nach links schwenken</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Nach rechts schwenken</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Nach oben neigen</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Nach unten neigen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Gehe zu URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Nächstes Panorama öffnen</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Standardansicht</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Zur Standardansicht bewegen</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Zur Ansicht bewegen</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild aktivieren</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Elementposition festlegen</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Elementposition ändern</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Elementposition umschalten</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Relative Position festlegen</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Relative Position ändern</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Elementwinkel festlegen</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Elementwinkel ändern</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Elementwinkel umschalten</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Automatische Drehung starten</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Automatische Drehung stoppen</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Automatische Drehung umschalten</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Elementskalierung festlegen</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Elementskalierung ändern</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Elementskalierung umschalten</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Element-Alpha festlegen</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Element-Alpha ändern</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Element-Alpha umschalten</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Element ausblenden</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Element einblenden</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Video stoppen</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Video pausieren</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Video vorwärts</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Video rückwärts</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Elementsichtbarkeit umschalten</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Klick auslösen</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Text festlegen</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Medien abspielen</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Medien stoppen</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Medien pausieren</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Medien abspielen/pausieren</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Medien aktivieren</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Lautstärke festlegen</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Lautstärke ändern</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Ansichtszustand ändern</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Betrachtermodus ändern</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Polygonmodus ändern</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Betrachter-Initialisierung</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Mausklick</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Maus-Doppelklick</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Gedrückt</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Maustaste gedrückt</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Maustaste losgelassen</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Maus hinein</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Maus heraus</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Maus darüber</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Geladen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Stufen geladen</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Stufen neu laden</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Vollbild aktivieren</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Vollbild beenden</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Skalieren</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Skalieren X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Skalieren Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Verschieben X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Verschieben Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Schwenk</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Schwenk Nord</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Schwenk)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Neigung</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Neigung)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Sichtfeld</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(Sichtfeld)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(Sichtfeld)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Maus X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Maus Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Arbeitsfläche</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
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
        <translation>SVG-Bild</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>SWF-Datei</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Externes Bild</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Hotspot-Vorlage</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Knotenmarkierung</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modifikatoren</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Raster:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Oben:</translation>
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
        <translation>Unten:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Diese ID ist bereits einem anderen Element zugewiesen!</translation>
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
        <translation>Anker:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Mitte:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Sichtbar:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Handcursor:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>Hotspot-Proxy-ID:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Ausgabe beschränken:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Nicht in Flash verwenden</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Nicht in HTML5 verwenden</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Ebene:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Schleife:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>In das erste Bild exportieren</translation>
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
        <translation>Bild ändern</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>SWF-Datei ändern</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>SWF-Dateien (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>SVG-Bild ändern</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>SVG-Dateien (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Größe: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Maskierung:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Hintergrund:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Aktiviert:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Ausrichtung:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Blocksatz</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zeilenumbruch</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Automatische Größe</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Bildlaufleiste</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Auswerten</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>In Schaltfläche umwandeln</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Maus darüber:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Ausgewählt:</translation>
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
        <translation>JPEG mit Alpha</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>high</source>
        <translation>hoch</translation>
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
        <translation>SWF beim Ausblenden entladen</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Externe URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>3D-Verzerrung:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>3D-Abstand:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Tour-Knoten/Tag:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Als normal klonen:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Als aktiv klonen:</translation>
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
        <translation>Klänge</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Stufe: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Im Editor entsperren</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Im Editor sperren</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Aktion einfügen</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Aktionen einfügen</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Modifikator einfügen</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Modifikatoren einfügen</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Element einfügen</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Elemente einfügen</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Alle Aktionen löschen</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Alle Modifikatoren löschen</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1-Projektdatei (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Im Finder öffnen</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Eine Kachelstufe hat keine Breite.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Die Kachelgröße der Stufe muss mindestens 1 Pixel betragen.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Die Kacheln von &apos;%1&apos; werden nicht geschrieben: Das Bild kann nicht gelesen werden. Die zuvor geschriebenen Kacheln bleiben erhalten.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Die Kachel kann nicht kodiert werden.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Die Kachel &apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Die Kachelstufe mit %1 Pixel Breite wäre %1 x %2 Pixel groß, mehr als %3 MB an Pixeln; wählen Sie eine schmalere Stufe.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Einzelversatz</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Taumelkorrektur</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Ankerbild:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Hauptversatz:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Nebenversatz:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Zeilenversatz</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Hilfs-Alpha:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Klang hinzufügen</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Nicht alle Bilder des Skins konnten geschrieben werden.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Das ZIP-Element &quot;%1&quot; ist beschädigt (CRC stimmt nicht überein).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>Das Archiv hat %1 Elemente; ein ZIP-Archiv kann höchstens %2 enthalten.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Das Archiv ist größer als 4 GiB, mehr als ein ZIP-Archiv aufnehmen kann.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Das Archiv verwendet ZIP64-Erweiterungen, die nicht unterstützt werden.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Das Verzeichnis des ZIP-Archivs ist beschädigt.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Die Datei ist kein ZIP-Archiv.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>Das ZIP-Archiv ist bei Byte %1 beschädigt.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>Das ZIP-Archiv ist abgeschnitten.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>Das ZIP-Archiv ist abgeschnitten: Sein Verzeichnis fehlt.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Das ZIP-Element &quot;%1&quot; hat einen unsicheren Namen und wurde übersprungen.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>Das ZIP-Archiv ist im Element &quot;%1&quot; abgeschnitten.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Das ZIP-Element &quot;%1&quot; verwendet die Komprimierungsmethode %2, die nicht unterstützt wird.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Das ZIP-Element &quot;%1&quot; gibt eine unmögliche Größe von %2 Bytes an.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>Das ZIP-Archiv wird auf mehr als %1 Bytes entpackt; das Element &quot;%2&quot; wurde übersprungen.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>Das ZIP-Archiv wird auf mehr als %1 Bytes entpackt; das Element &quot;%2&quot; wurde nicht entpackt.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Das ZIP-Element &quot;%1&quot; wird auf %2 Bytes entpackt, mehr als die erlaubten %3; es wurde übersprungen.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Der Name &quot;%1&quot; kann nicht in einem ZIP-Archiv gespeichert werden: Er enthält Steuerzeichen, beginnt mit &quot;/&quot; oder einem Laufwerk oder führt mit &quot;..&quot; nach oben.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Die gepackten Daten sind beschädigt.</translation>
    </message>
</context>
</TS>
