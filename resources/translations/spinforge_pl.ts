<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Obrót/pochylenie/FoV:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Obrót/pochylenie/FoV:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Przesunięcie X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Przesunięcie X/Y (/limit X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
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
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Ustawienia akcji</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Akcja:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Nieznane (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Akcja</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Dodaj prowadnicę.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Wyostrzanie</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Maski</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Przekształcenie</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Nie ma nic do eksportu: podaj pliki projektów lub foldery zdjęć po -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp i --askud pokazują okno dialogowe, które wymaga ekranu: nic nie zostało wyeksportowane.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Eksport &apos;%1&apos; został anulowany.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Liczba obrazów w folderze (%L1) nie zgadza się z liczbą obrazów w projekcie (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Nie podano projektu szablonu (-t &lt;projekt&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Nie można wczytać projektu „%1”.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Należy podać folder z obrazami (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>Konwersja filmów QuickTime VR jest niedostępna (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Eksport wsadowy</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>Eksport wsadowy zgłosił następujące błędy:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>„%1” nie zostanie utworzony: zapis nastąpiłby poza folderem projektu „%2”, w „%3”. Podaj --allowoutside, aby na to zezwolić.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>Wyjście &apos;%1&apos; projektu &apos;%2&apos; nie zostanie utworzone: nie ma wyjścia tego rodzaju.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Nic nie zostanie wyeksportowane: projekt &apos;%1&apos; nie ma wyjść.</translation>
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
        <translation>Adres aktualizacji musi używać HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Brak dostępnych aktualizacji.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Dostępna jest nowa wersja %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 w wersji %2 jest już dostępny.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Informacje o wydaniu</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Pobierz aktualizację</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pomiń tę wersję</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Przypomnij później</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Nie ustawiono źródła aktualizacji. Wpisz jego adres jako &quot;url&quot; w sekcji [versioncheck] pliku %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Nie można odczytać pliku.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Ogólny</translation>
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
        <translation>Nie można zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Cienie</translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation>b.d.</translation>
    </message>
</context>
<context>
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Dodaj </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Usuń </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Nie można odczytać szablonu odtwarzacza Flash „%1”.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Tworzenie wyniku Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Plik wynikowy nie ma nazwy.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Dodawanie hotspotów</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: dodawanie metadanych</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: zapisywanie plików</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Zapisywanie pliku</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Nie można użyć profilu kolorów obrazu (%1); obraz jest traktowany jako sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Nie można użyć profilu kolorów obrazu &apos;%1&apos; (%2); obraz jest traktowany jako sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>brakuje jednej jego części</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>jedna jego część występuje dwukrotnie</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>nie można go odczytać</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>ma tylko %1 bajtów</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>jest pusty</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>jest przeznaczony dla pikseli %1, nie dla pikseli %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>jego nagłówek podaje %1 bajtów, ale ma ich %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>jego części są błędnie ponumerowane</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>jego tabela znaczników wychodzi poza jego koniec</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Przekształcanie obrazu...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Skalowanie obrazu...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Obrazy (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>przód</translation>
    </message>
    <message>
        <source>right</source>
        <translation>prawo</translation>
    </message>
    <message>
        <source>back</source>
        <translation>tył</translation>
    </message>
    <message>
        <source>left</source>
        <translation>lewo</translation>
    </message>
    <message>
        <source>up</source>
        <translation>góra</translation>
    </message>
    <message>
        <source>down</source>
        <translation>dół</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Wczytywanie %1 „%2”</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Zapisywanie %1 „%2”</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Błąd JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>obraz ma więcej niż %1 przebiegów progresywnych</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>obraz progresywny (%1 x %2 pikseli) wymagałby do dekodowania %3 MiB, więcej niż dozwolone %4 MiB; zapisany jako podstawowy JPEG zostanie odczytany</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Błąd PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać „%1”: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Nie można odczytać pliku RAW aparatu: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Ta kompilacja nie odczytuje plików RAW aparatów</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>To nie jest dokument Photoshopa</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Uszkodzony dokument Photoshopa</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Nieobsługiwana kompresja w dokumencie Photoshopa</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Nie można odczytać dokumentu Photoshopa: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Nie można odczytać dokumentu Photoshopa: plik kończy się po %1 z %2 bajtów</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmapa</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>skala szarości</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>kolor indeksowany</translation>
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
        <translation>wielokanałowy</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>dwutonowy</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Nie można odczytać dokumentu Photoshopa: tryb koloru „%1” przy %2 bitach na kanał nie jest obsługiwany</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Nie udało się odczytać wierszy dokumentu Photoshopa (%1, wiersze od %2 do %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Uszkodzony dokument Photoshop: długość jednej z sekcji wykracza poza koniec pliku</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Nie można odczytać pliku TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Nie można zapisać pliku TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Nie udało się odczytać wierszy pliku TIFF (%1, wiersze od %2 do %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>zapis się nie powiódł</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Nie ostrzegaj ponownie</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Eksport HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Plik HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Błąd szablonu: nie można odczytać szablonu „%1”.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>Strona nie ma nazwy pliku.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Dodawanie plików wynikowych</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać strony „%1”: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Błąd szablonu
Szablon nie może kopiować „%1”.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Pakiet nie może zawierać pliku o nazwie „%1”.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Pakiet byłby większy, niż może pomieścić plik pakietu (4 GB, 65534 pliki).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Eksport został anulowany; nie zapisano pakietu.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Zapisywanie wyniku</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać pakietu „%1”: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>Strona używa pliku „%1”, którego nie można odczytać: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>Wynik nie zostanie zapisany: zapis nastąpiłby poza folderem projektu „%1”, w „%2”.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Wynik nie zostanie zapisany: jego rozmiar pochodzi z pierwszego obrazu, „%1”, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Wynik nie zostanie zapisany: jego obrazy pochodzą z filmu QuickTime VR „%1”, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>Wynik nie zostanie zapisany: jego rozmiar pochodzi z pierwszego obrazu filmu „%1”, którego nie można odczytać.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>Wynik nie zostanie zapisany: jego obrazy byłyby tak duże jak prostokąt kadrowania, %1 x %2 pikseli, czyli większe, niż może być obraz (najwyżej %3 pikseli na bok i %4 megapikseli, w granicach pamięci tego komputera).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>Wynik nie zostanie zapisany: inny wynik projektu również zapisuje „%1”. Nadaj każdemu wynikowi własną nazwę pliku.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Błąd szablonu
Strona i jej pliki zajęłyby więcej niż %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>Wynik nie zostanie zapisany: jego rozmiar pochodzi z pierwszego obrazu, „%1”, którego nie można odczytać: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Nie znaleziono pliku obrazu „%1”.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Nie można odczytać pliku obrazu „%1”.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Obraz hotspotów %1 filmu „%2” jest uszkodzony.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>Obraz %1 filmu „%2” jest uszkodzony.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Plik obrazu „%1” jest uszkodzony.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>Pustego obrazu w kolumnie %1, wierszu %2, stanie %3 nie można opublikować: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>Obrazu „%1” nie można opublikować: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Nie można odczytać pliku obrazu „%1”: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>Obliczanie wzorca sekwencji trwa zbyt długo; obrazom siatki nie nadano nazw.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Plik nie zawiera projektu: jego element główny jest pusty.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>Siatka obrazów z %1 x %2 x %3 x %4 komórek jest zbyt duża; obsługiwanych jest najwyżej %5 komórek.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Plik jest zbyt duży, aby był plikiem projektu.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Błąd: %1
Wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Projektu nie zapisano w miejscu „%1”: projekt powstał z tego pliku.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Wczytywanie miniatur</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Nie można otworzyć pliku Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Plik jest zbyt duży, aby był projektem Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>Siatka obrazów z %1 x %2 x %3 komórek jest zbyt duża; obsługiwanych jest najwyżej %4 komórek.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Nazwa bazowa obrazów zawiera znaki sterujące; nie zaimportowano wzorca sekwencji.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Nazwa pliku obrazu w kolumnie %1, wierszu %2, stanie %3 zawiera znaki sterujące; nie została zaimportowana.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Nie można odczytać filmu QuickTime VR „%1”.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>„%1” nie jest filmem obiektowym QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Film QuickTime VR „%1” jest uszkodzony: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Film QuickTime VR „%1” ma siatkę %2 x %3 x %4 x %5 obrazów; obsługiwanych jest najwyżej %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Błąd zapisu pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Nie udało się zapisać obrazu hotspotów „%1”: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Projekt nie wskazuje filmu QuickTime VR, z którego mają pochodzić obrazy.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Nie można odczytać filmu QuickTime VR „%1”: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>Siatka obrazów z %1 x %2 x %3 x %4 komórek ma ujemny rozmiar; kolumny, wiersze, stany i klatki animacji liczone są od 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Plik nie jest projektem: zawiera &lt;%1&gt; tam, gdzie projekt zawiera &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>to obraz w skali szarości; odczytywane są tylko obrazy kolorowe (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>jego kolory nie są zapisane jako RGB; odczytywane są tylko obrazy kolorowe (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>to nie jest plik obrazu, który program odczytuje</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>plik jest ucięty</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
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
        <translation>Plik zapisywany bezpiecznie otwiera się tylko do zapisu.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nie podano nazwy pliku.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 nie jest zwykłym plikiem.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Plik nie był otwarty do zapisu.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Na dysk trafiło tylko %1 z %2 bajtów.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Folder %1 nie istnieje i nie można go utworzyć w %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Skrypt potrzebuje więcej niż %1 MB pamięci.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Skrypt działał dłużej niż %1 s.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Nazwa ustawienia musi mieć od 1 do %1 znaków.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Ustawienie „%1” ma więcej niż %2 bajtów; nie zostanie zapisane.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Skrypt stołu obrotowego może przechowywać najwyżej %1 ustawień; „%2” nie zostanie zapisane.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(wyjątek bez tekstu)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Nieznany</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Wstrzymano</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Szybkie zdjęcia</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Wykonywanie zdjęcia (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Pobieranie zdjęcia (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Przerwa po zdjęciu</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Obracanie (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Przerwa po obrocie</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Zakończono</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Przerwano</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Plik obrazu „%1” nie zostanie przyjęty: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Przeglądarka WWW</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Nie udało się uruchomić przeglądarki WWW dla %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Wywołany program zakończył się z kodem %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Aparat USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Katalogi:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Pliki HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Obrazy:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Wbudowany serwer WWW</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Uruchom ponownie serwer</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Limit prędkości:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Błąd serwera WWW: %1</translation>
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
        <translation>Eksport odczytuje ten plik (obraz źródłowy, plik projektu, maskę, skórkę lub szablon); nie zostanie on nadpisany.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Leży poza folderem wybranym dla wyniku (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Nie można utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementy zagnieżdżone zbyt głęboko</translation>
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
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Resetuj kadrowanie.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientacja</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Obróć obrazy:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Tło</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Pobierz kolor tła z obrazu.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>przezroczysty</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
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
        <translation>Polski</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Tłumaczenie na polski: zespół Spinforge.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Uwaga: dostosuj kadrowanie lub użyj &lt;a href=&apos;autocrop&apos;&gt;automatycznego kadrowania&lt;/a&gt;, aby odciąć tło!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Uwaga: kompensacja bicia może nie dać dokładnych wyników. Aby uzyskać lepsze wyniki, dostosuj jej parametry lub &lt;a href=&apos;anchorimage&apos;&gt;wybierz inny obraz odniesienia!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Przetwarzanie obrazu</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Dopasuj do okna</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Powiększenie 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Pokaż linijki</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Tryb wyświetlania</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Kadrowanie</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Kadruj obraz.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Poziomy</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Dostosuj poziomy.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Wyostrzanie</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Wyostrz obraz.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Maska</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Rysuj maski.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>P&amp;rzekształcenie</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Przekształć obrazy.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Wiersz: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Tryb wyświetlania:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Parametry kadrowania</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Parametry poziomów</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Parametry wyostrzania</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Parametry maski</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Parametry przekształcenia</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Zmiana kadrowania</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Zmiana orientacji</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Zmiana koloru tła</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Zmiana poziomów</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Zmiana temperatury/odcienia</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Zmiana wyostrzania</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Zmiana parametru maski</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Zmiana koloru maski</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Zmiana krawędzi maski</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Utworzenie wielokąta maski</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Usunięcie wielokąta maski</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Zmiana wielokąta maski</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Kopiowanie maski do kolumn</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Kopiowanie maski do wierszy</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Kopiowanie maski do stanów</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Zmiana indywidualnego przekształcenia</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Zmiana kompensacji bicia</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Zmiana obrazu odniesienia kompensacji bicia</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Jakość obrazu:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Stopień kompresji (tylko dla JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Wzorzec:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Folder obrazów:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Wybierz folder obrazów</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Utwórz projekt:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nazwa projektu:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>przekonwertowany</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Otwórz nowy projekt po eksporcie:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Zapisz format jako domyślny</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>Folder obrazów zawiera obrazy źródłowe; wybierz inny.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>„%1” jest jednym z obrazów źródłowych; wybierz inny folder obrazów lub inny wzorzec.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Wzorzec nadaje nazwę „%1” więcej niż jednemu obrazowi.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Wybierz folder obrazów.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>Konwersja została zatrzymana.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Nie można zapisać „%1”</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspoty punktowe i wielokątne</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Hotspoty obszarowe</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Lista hotspotów</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspoty</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Dodaj hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Dodaj hotspot punktowy (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Dodaj hotspot wielokątny (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Pokaż wskazówki:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>kolumny</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>wiersze</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Wiersz: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>ID w skórce:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Użyj we wszystkich kolumnach</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Użyj we wszystkich wierszach</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Użyj dla stanu</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Usuń hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Powtarzaj hotspoty:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Wiersze</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Stany</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Dodaj nowy hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Usuń hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Narzędzie:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Pióro</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rysuj prostokąt.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Rysuj zaokrąglony prostokąt.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Rysuj elipsę.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Rysuj wielokąt.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gumka</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>Usuń zaznaczone hotspoty (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>Obraz nie ma nazwy pliku, więc nie można zapisać jego obrazu hotspotów.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Edytor hotspotów</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Brak pamięci!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Wszystkich 255 hotspotów obszarowych jest już w użyciu.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Stan %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Wiersz %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Kolumna %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>wszystkie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>ID hotspotu musi być unikalny i niepusty!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Usuń hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Usuń hotspoty</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot punktowy: kliknij dwukrotnie obraz, aby go umieścić. Hotspot wielokątny: kliknij dwukrotnie, aby go rozpocząć, klikaj, aby dodać wierzchołki, i kliknij prawym przyciskiem, aby go zakończyć.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Czy zapisać zmiany hotspotów w projekcie?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Wejście:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Otwórz stół podświetlany</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Położenie plików:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ścieżka:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Ustawienia sekwencji</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stany:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Wzorzec:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Sprawdź wzorzec</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Plik QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Ścieżka bazowa</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Plik QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Film obiektowy QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Znaleziono wszystkie pliki!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Nie znaleziono pliku „%1”!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Dodaj pojedyncze obrazy w oknie stołu podświetlanego.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Rozmiar obrazu:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stany:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Obrazy wejściowe:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Obrazy zapasowe:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Stół podświetlany (tylko do odczytu)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Stół podświetlany</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Zmiana rozmiaru siatki</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Siatka %1 x %2 x %3 obrazów jest zbyt duża.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Stan %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importuj obrazy</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Plik wynikowy:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Plik wynikowy</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Otwórz skórkę</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skórka Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Szerokość obrazu:</translation>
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
        <translation>Szerokość okna</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Wysokość okna</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Zachowaj proporcje</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Włącz powiększanie</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Domyślnie:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maksimum:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Środek:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Tryb automatycznego ruchu</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Autoodtwarzanie</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Prędkość:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Opóźnienie:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Pole tekstowe hotspotu</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Widoczność:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Promień:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Obramowanie:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspoty wielokątne</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Tryb widoku:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Kolor tła:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Kolor obramowania:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skórka:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Plik...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Kółko myszy:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Odwróć</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Twórz plik HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Parametry szablonu</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Wynik szablonu</translation>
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
        <translation>Plik wynikowy szablonu</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Wszystkie (*.*)</translation>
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
        <translation>Wygładzanie:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspoty</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Wielorozdzielczość</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Wynik Flash</translation>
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
        <translation>Ustawienia obrazów</translation>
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
        <translation>JPEG z kanałem alfa</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Jakość obrazu:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Puste obrazy:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Powtórz poprzedni obraz</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Rozmiar okna obrazu:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Liczba klatek na sekundę:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Skalowanie sceny:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Skalowanie obrazu:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skórka/kontroler</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Kontroler zewnętrzny:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Zakotwiczenie:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Tekst wczytywania:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Od lewej:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Od góry:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Pasek wczytywania:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Obramowanie:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Wypełnienie:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Obraz wczytywania:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Otwórz...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Pobieranie/podgląd</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Jakość podglądu:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Rozdzielczość:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Czułość:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Bezwładność</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mysz:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Wyłącz w przeglądarce</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Klawiatura:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Zabezpieczenia lokalne:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Zezwól na dostęp do sieci</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Zezwól na dostęp do plików lokalnych lub do sieci, jeśli plik SWF jest wczytywany lokalnie.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Dodaj pozycję „Pełny ekran”</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Tekst odnośnika:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Wczytywanie (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Obraz preloadera</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Plik konfiguracyjny %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Wielorozdzielczość</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Wynik HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Ustawienia obrazów</translation>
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
        <translation>Jakość obrazu:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Ścieżka wyjściowa obrazów:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Katalog na obrazy obiektu</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Wstępne wczytywanie:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>wczytaj wstępnie wszystkie obrazy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Rozmiar okna obrazu:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Widoczność:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Skalowanie obrazu:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Format obrazów:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Konwertuj SVG na PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Katalog na obrazy skórki</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Czułość:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Ruch:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Bezwładność</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mysz:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Dwukrotne kliknięcie:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Klawiatura:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Ustawienia obrazów</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Rozmiar okna:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Stan %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Stan przy wciśniętym przycisku myszy:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Film QuickTimeVR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Wynik QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Jakość obrazu:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Pliki</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Serwer WWW</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Obrazy/edytor skórek</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencje</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ustawienia ogólne</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Wynik:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Potwierdzaj nadpisywanie</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Twórz po ustawieniu parametrów</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Zapisuj pliki TIFF z kompresją</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Aktualizacje:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Sprawdzaj aktualizacje co 7 dni</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Uwzględniaj wersje beta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Pasek narzędzi:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Ukryj pasek narzędzi plików</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Przechwytywanie:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Pokazuj komunikaty debugowania w oknie dziennika</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Resetuj ostrzeżenia</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Okna ostrzeżeń:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Wybierz...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Katalogi</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Katalog skórek:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Wybierz domyślny katalog skórek</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Katalog kontrolerów:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Wybierz domyślny katalog kontrolerów</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Katalog szablonów:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Wybierz domyślny katalog szablonów</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Katalog stołów obrotowych:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Wybierz domyślny katalog stołów obrotowych</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Folder domyślny:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Przyrostek pliku:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Ustawienia wbudowanego serwera WWW</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Otwieraj wynik HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Użyj wbudowanego serwera WWW</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Dostęp sieciowy:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Tylko host lokalny</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Po zaznaczeniu serwer WWW nasłuchuje tylko na adresie localhost.</translation>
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
        <translation>Ustawienia obrazów/edytora skórek</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Prostokątny</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Trójkątny</translation>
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
        <translation>Gauss (miękki)</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gauss (ostry)</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Kwadratowy</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Sześcienny</translation>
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
        <translation>Filtr interpolacji:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Wyższa wartość daje lepszą jakość w oknach podglądu, ale wymaga też więcej pamięci operacyjnej.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Rozmiar obrazu podglądu:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Edytor skórek:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Zapamiętuj otwarte panele właściwości</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Aby włączyć wybrany język, uruchom ponownie aplikację.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Zamykanie:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Zakończ po zamknięciu ostatniego okna</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Data i godzina:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Prawa autorskie:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informacje:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Komentarz:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Typ:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>W poziomie:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>zapętlaj</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>odwróć</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>W pionie:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Zamień:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>poziom/pion</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Widok domyślny</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Bieżący</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Kolumna:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Resetuj widok domyślny</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Przejdź</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Przejdź do widoku domyślnego</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Ustaw</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Ustaw bieżący widok jako domyślny</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametry wyświetlania</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Widok domyślny</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Czy zapisać bieżący widok jako widok domyślny filmu obiektowego?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Edytor skórek</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Drzewo</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Edytor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Właściwości</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Wycięcie akcji</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Wycięcie akcji</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Wycięcie modyfikatora</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Wycięcie modyfikatorów</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Wycięcie elementów</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Wycięcie elementu „%1”</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Utworzenie elementu tekstowego przez wklejenie</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Wklej akcje</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Wklej akcję</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Wklej modyfikatory</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Wklej modyfikator</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Wklej elementy</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Wklejenie elementu „%1”</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Utworzenie prostokąta</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Utworzenie elementu tekstowego</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Utworzenie elementu zewnętrznego</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Utworzenie szablonu hotspotu</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Utworzenie elementu znacznika</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Utworzenie kontenera</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Import nowych obrazów</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Utworzenie elementu obrazu</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Utworzenie elementów obrazów</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Import nowych przycisków</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Utworzenie przycisku</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Utworzenie przycisków</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Import SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Utworzenie elementu SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Utworzenie elementów SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Import SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Utworzenie elementu Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Utworzenie elementów Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Pliki SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Pliki SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Dodanie domyślnego paska wczytywania</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Wczytywanie...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Odblokuj w edytorze</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Zablokuj w edytorze</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Przesunięcie elementu „%1”</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Przesunięcie elementów</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Zmiana rozmiaru elementów</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Zmiana rozmiaru elementu „%1”</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Usunięcie elementu „%1”</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Usunięcie elementów</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Zmiana kolejności elementu „%1”</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Zmiana kolejności elementów</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Modyfikacja elementu „%1”</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Modyfikacja elementów</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Konwersja obrazu „%1” na przycisk</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Konwersja obrazów na przyciski</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Wyrównanie elementów</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Rozmieszczenie elementów</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Usuń wszystkie modyfikatory</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Usuń wszystkie akcje</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Utworzenie akcji</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Modyfikacja akcji</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Zmiana kolejności akcji</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Usunięcie akcji</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Utworzenie modyfikatora</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modyfikacja modyfikatora</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Zmiana kolejności modyfikatorów</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Usunięcie modyfikatora</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Modyfikacja dźwięku</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Usunięcie dźwięku</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Modyfikacja ustawień skórki</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skórka Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Edytor skórek: niezapisane zmiany</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Czy zapisać zmiany w skórce?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Otwórz skórkę</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Ten plik skórki utworzono w nowszej wersji Skyloom.
Niektóre funkcje mogą nie działać.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Zapisz skórkę</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Wyczyść menu</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Dodaj dźwięk MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Dźwięk MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Dodanie dźwięków</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Dodanie dźwięku</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Utworzenie elementu SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Brak szablonu znacznika</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Należy zdefiniować szablon znacznika z ID elementu &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Utworzenie znacznika z węzła wycieczki</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Zaznaczanie</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Kursor zaznaczania.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>&amp;Kontener</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Rysuj kontener.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Prostokąt</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Rysuj prostokąt.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Tekst</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Rysuj pole tekstowe.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Obraz</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Dodaj obraz.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>Prz&amp;ycisk</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Dodaj przycisk.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Dodaj skalowalną grafikę wektorową.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Dodaj element Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>Z&amp;ewnętrzny</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Dodaj zewnętrzny obraz lub plik SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Dodaj szablon hotspotu.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Krawędzie górne</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Środki w pionie</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Krawędzie dolne</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Krawędzie lewe</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Środki w poziomie</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Krawędzie prawe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Po najechaniu</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Zaznaczony</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lementy</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Utwórz nową skórkę.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Importuj skórkę...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Eksportuj skórkę jako...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Wytnij zaznaczoną zawartość do schowka.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Kopiuj zaznaczoną zawartość do schowka.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Wklej zawartość schowka do bieżącego zaznaczenia.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Zablokuj/odblokuj zaznaczone elementy w edytorze.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Odznacz</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Przyciągaj do siatki</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Przyciągaj do prowadnic</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Dołącz widok drzewa</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Odłącz widok drzewa</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Dołącz widok właściwości</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Odłącz widok właściwości</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Kompaktowy widok drzewa</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Tryb pojedynczego panelu właściwości</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Pokaż akcje</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Pokaż modyfikatory</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Dodaj dźwięk...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Dodaj domyślny pasek wczytywania do bieżącej skórki.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Cofnij</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Powiększenie:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Widok drzewa</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Widok właściwości</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Zamknij edytor skórek.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Błąd zapisu pliku „%1”: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skórka</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Skórka zostanie otwarta bez części, których nie można odczytać.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Utwórz droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Przetwarzanie obrazu</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametry wyświetlania</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Zapisz wartości w plikach projektu</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Nie twórz wyniku</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Wymuś Spinforge na pierwszym planie</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Pytaj:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Utwórz...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nazwa dropletu</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Droplet „%1” już istnieje! Wybierz inną nazwę.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Błąd podczas tworzenia dropletu „%1”!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>O programie %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Rewizja</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Pomoc:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Strona pomocy</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>WWW:</translation>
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
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Aparat</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Stół obrotowy</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Dziennik</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Sterowanie aparatem/stołem obrotowym</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Zdjęcie</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Wykonaj zdjęcie próbne.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Przełącz &amp;Live View</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Włącz/wyłącz Live View.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Powtórz zdjęcie</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Powtórz zdjęcie bieżącego obrazu.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Kolumna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Wiersz: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Stan: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Powiększenie: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Dopasuj</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Obróć obrazy:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Tryb wyświetlania:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Światła</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Cienie</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Odłącz podgląd</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Odłącz Live View do osobnego okna.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Urządzenia</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Podłącz aparat</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Podłącz stół obrotowy</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Aparat:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Stół obrotowy:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Edytuj dane użytkownika</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Plik projektu:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Numerowane foldery</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Automatycznie wybiera nazwę folderu.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Szablon:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Ścieżka obrazów</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Ścieżka obrazów:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Wiersze:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Stany:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Kolumny:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Wymiary:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Przechwytywanie:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Wiersz:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Więcej opcji</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Wyzwalanie</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Ręcznie</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Wyzwalanie:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Opóźnienie przed wyzwoleniem:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Opóźnienie po wyzwoleniu:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Źródło obrazów</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Obserwowany folder</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Obserwowany folder:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Obserwowany folder obrazów wejściowych</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Tryb:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Łącze</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Zapis:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Zdjęcia do RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Przeplatane</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Zmień nazwy plików obrazów:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Wzorzec:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Źródło obrazów:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ustawienia aparatu</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Program ekspozycji:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Przysłona:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Czas naświetlania:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balans bieli:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Format obrazów:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Kompresja:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Ustawienia stołu obrotowego</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Odłącz sterowanie stołem obrotowym do osobnego okna.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Sterowanie stołem obrotowym</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Rozpocznij zdjęcia</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Rozpocznij szybkie zdjęcia</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Jeden krok</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Przerwij zdjęcia</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Rozmiar obrazu:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Dołącz podgląd</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Dołącz Live View do okna głównego.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Dołącz sterowanie stołem obrotowym do okna głównego.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;domyślny&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Można też użyć pól danych użytkownika, takich jak title lub author (małymi literami).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Mniej opcji</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Stan %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Nie podłączono aparatu!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Nie podłączono stołu obrotowego!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Najpierw wybierz ścieżkę obrazów.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>W trybie szybkich zdjęć aparat jest wyzwalany przez stół obrotowy.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Upewnij się, że stół jest połączony z aparatem przewodem wyzwalającym!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Wznów</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Odłącz aparat</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Odłącz stół obrotowy</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Nie znaleziono aparatu. Podłącz aparat przez USB i włącz go.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Prowadnica</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procenty</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Lustrzana</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Globalna</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Zablokowana</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Usuń wszystkie modyfikatory</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Usuń wszystkie akcje</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>Plik wynikowy nie ma nazwy.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Nie można zakodować obrazu hotspotów „%1”</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Nie można wczytać skórki „%1”: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>Wyjście nie zostanie zapisane: skórki „%1” nie można odczytać w całości.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Nie można odczytać pliku „%1”</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać pliku „%1”: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Obrazy nie mają rozmiaru: prostokąt kadrowania jest pusty.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>Okno odtwarzacza nie ma rozmiaru.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Publikowane obrazy nie miałyby rozmiaru.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>Wyjście nie zostanie zapisane: jego okno odtwarzacza o wymiarach %1 x %2 pikseli jest za duże. Obrazy są tworzone w rozmiarze okna, a bok może mieć co najwyżej %3 pikseli.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Wyjście nie zostanie zapisane: szerokość jego okna odtwarzacza, „%1”, nie jest liczbą całkowitą pikseli od 1 do %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>Wyjście nie zostanie zapisane: wysokość jego okna odtwarzacza, „%1”, nie jest liczbą całkowitą pikseli od 1 do %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>Wyjście nie zostanie zapisane: jego obrazy miałyby %1 x %2 pikseli; bok może mieć co najwyżej %3 pikseli.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Eksport został anulowany.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Dodawanie obrazów</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Dzielenie obrazów na kafelki</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Film nie zostanie zapisany: nie można odczytać obrazu.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Nie można zapisać obrazów filmu: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Tekst skórki „%1” został zatrzymany: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Nie znaleziono skórki</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Nie można otworzyć skórki „%1”</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Dodawanie obrazów</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Tworzenie wyniku Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>Plik wynikowy nie ma nazwy.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Nie można odczytać szablonu odtwarzacza Flash „%1”.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Publikowane obrazy nie miałyby rozmiaru.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Zapisywanie pliku</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Nie można utworzyć części filmu.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Piksele</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Procenty</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Eksport obrazów</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Eksport hotspotów</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Wzorzec sekwencji to wyrażenie skryptu obliczane raz dla każdego pola siatki; jego wartością jest nazwa pliku obrazu tego pola, względna wobec folderu wejściowego. Przy każdym obliczeniu ustawione są te nazwy:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>pozycja pola, każda liczona od 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>rozmiar siatki</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; dopełniony z lewej znakiem &lt;code&gt;fill&lt;/code&gt; (spacją, gdy go pominięto) do &lt;code&gt;width&lt;/code&gt; znaków; &lt;code&gt;fill&lt;/code&gt; to ta sama funkcja</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>to samo, dopełnione z prawej</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>metadane projektu, o ile są znane</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Przykłady dla siatki o 36 kolumnach i 2 wierszach:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Kolumna %1, wiersz %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Wzorzec</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>Okno Wejście pokazuje podczas pisania nazwy, jakie wzorzec daje dla pierwszego i ostatniego pola. Wzorzec, który działa zbyt długo lub nie daje tekstu, pokazuje zamiast nazwy komunikat o błędzie.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>pl</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Projekt układa zdjęcia obiektu w siatce: kolumny to pozycje wokół obiektu, wiersze to wysokości, stany to warianty obiektu. Wszystko inne dotyczące filmu (przetwarzanie, parametry wyświetlania, metadane, hotspoty i wyjścia) jest zapisane w pliku projektu (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Wzorce sekwencji</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Liczenie pozycji</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Rysowanie masek i hotspotów</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Sprawdzanie aktualizacji</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>W oknie Wejście wybiera się, skąd pochodzą obrazy:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Pojedyncze obrazy&lt;/b&gt;: obrazy dodaje się i układa w oknie Stół podświetlany (Wejście › Otwórz stół podświetlany lub przycisk Stół podświetlany w oknie głównym).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Sekwencja obrazów&lt;/b&gt;: obrazy z folderu, których nazwy plików są zgodne ze wzorcem; każde pole siatki otrzymuje nazwę, jaką daje dla niego wzorzec.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Kolumny, wiersze i stany są liczone od 0 wszędzie tam, gdzie wyświetlana jest pozycja: w podglądzie wzorca w oknie Wejście, w podpowiedziach stołu podświetlanego i na jego liście stanów.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Wielokąty masek (Przetwarzanie obrazu, Maski) oraz wielokąty i punkty hotspotów (Edytor hotspotów) zaczyna się &lt;b&gt;dwukrotnym kliknięciem&lt;/b&gt; na obrazie. Kolejne wierzchołki wielokąta dodaje się pojedynczymi kliknięciami; kliknięcie prawym przyciskiem go kończy.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Pomoc › Sprawdź aktualizacje odczytuje kanał aktualizacji (adres HTTPS). Domyślnie żaden kanał nie jest ustawiony, więc żadne sprawdzanie nie uruchamia się samo. Aby użyć kanału, wpisz jego adres jako &lt;code&gt;url&lt;/code&gt; w sekcji &lt;code&gt;[versioncheck]&lt;/code&gt; pliku ustawień programu, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>adres HTTPS kanału</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Bez okna program tworzy wyniki pliku projektu albo folderu obrazów wstawionego do projektu szablonu:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opcje</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>folder-obrazów</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opcja</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>najpierw pokaż okno przetwarzania obrazu, parametrów wyświetlania lub danych użytkownika</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>zapisz plik projektu w folderze obrazów</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>nie twórz wyników</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>pozwól zapisywać wyniki poza folderem projektu; bez tej opcji taki wynik jest odrzucany</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>zapisuj dziennik do spinforge.log w bieżącym folderze</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Eksport nigdy nie zastępuje pliku, który odczytuje projekt (jego obrazów, pliku projektu, masek hotspotów, skórki ani szablonu strony).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Eksport wsadowy</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Obszar</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Wielokąt</translation>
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
        <translation>ID w skórce</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Wielokąt</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Obszar</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>Nie udało się odczytać obrazu hotspotów „%1”. Plik pozostanie bez zmian, dopóki nie zaczniesz malować na tym obrazie.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>Obraz hotspotów „%1” ma %2 x %3 pikseli, a obraz %4 x %5. Pokazano część wspólną; plik pozostanie bez zmian, dopóki nie zaczniesz malować na tym obrazie.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Nazwa pliku „%1” wychodzi poza folder wynikowy.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>Strona i jej pliki zajęłyby więcej niż %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Obraz podglądu o wymiarach %1 x %2 pikseli jest zbyt duży: żaden bok nie może przekraczać %3 pikseli.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(wartość bez tekstu)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Szablon utworzyłby ponad %1 plików.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Szablon dodałby ponad %1 plików.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Dowolny plik (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Kolor tła</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Pełny ekran bez ramki</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Zastępczy odtwarzacz Flash</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Film obiektu Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Obiekt Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Preferuj Flash, jeśli jest dostępny</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Pokaż tabelę danych użytkownika</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Dołącz tabelę danych użytkownika</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Kolor obramowania tabeli</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Kolor tekstu tabeli</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Kolor tła tabeli</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>Osadzony XML</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Utwórz manifest pamięci podręcznej HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Opcje zaawansowane:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Włącz interfejs JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pakiet Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Wszystkie pliki wyjścia w jednym pliku pakietu, dla wbudowanego serwera WWW i do udostępniania.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Pokaż kontroler QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Użyj DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Dźwięk odtwarza się we własnym odtwarzaczu audio strony.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Osadź plik dźwiękowy</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Tytuł dźwięku</translation>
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
        <translation>Brak skórki do wygenerowania.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Nie udało się zapisać tych plików skórki: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Folder obrazów skórki „%1” musi być folderem względnym wobec skryptu skórki.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Resetuj poziomy.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balans bieli</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Odcień:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Wybierz kolor neutralny.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Eksportowanie %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Przetwarzanie obrazu %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Parametry wyświetlania %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Dane użytkownika %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Utwórz nowy projekt.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Otwórz</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Otwórz projekt.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Pobierz kolor maski z obrazu.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Wtapianie:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Maska od krawędzi</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Dół</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Aktywny wielokąt</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Użyj we wszystkich kolumnach</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Użyj we wszystkich wierszach</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Użyj we wszystkich stanach</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Kopiuj maskę do wszystkich kolumn.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Kopiuj maskę do wszystkich wierszy.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Kopiuj maskę do wszystkich stanów.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Zostanie utworzona kopia maski w każdej kolumnie.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Zostanie utworzona kopia maski w każdym wierszu.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Zostanie utworzona kopia maski w każdym stanie.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Kopiowanie maski</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Czy na pewno?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Kliknij dwukrotnie obraz, aby rozpocząć wielokąt, klikaj, aby dodać wierzchołki, i kliknij prawym przyciskiem, aby go zakończyć.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Ustawienia modyfikatora</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modyfikator</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cel:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Współczynnik:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Przesunięcie:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modyfikator</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Współczynnik</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Przesunięcie</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Powtórz zdjęcie</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Nie można powtórzyć zdjęcia!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Pokaż w oknie podglądu</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Chwytanie/przewijanie</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Bezwzględne</translation>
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
        <translation>Szerokość obrazu: %1, Flash %2</translation>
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
        <translation>Szerokość obrazu: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Pojedyncze obrazy</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Pas obrazów</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Sekwencja obrazów</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Plik: %1
Rozmiar: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Kolumna %1, wiersz %2, stan %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Odwróć kolejność</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Sortuj według nazwy pliku</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Przeniesienie obrazów</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Wyszukiwanie obrazów</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Dodawanie obrazów</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Dodanie obrazów</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Dodaj obrazy</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n plik nie jest obrazem i został pominięty:
%1</numerusform>
            <numerusform>%n pliki nie są obrazami i zostały pominięte:
%1</numerusform>
            <numerusform>%n plików nie jest obrazami i zostało pominiętych:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Stół podświetlany</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>Nie udało się odczytać %n obrazu; jest on pokazany jako symbol zastępczy:
%1</numerusform>
            <numerusform>Nie udało się odczytać %n obrazów; są one pokazane jako symbole zastępcze:
%1</numerusform>
            <numerusform>Nie udało się odczytać %n obrazów; są one pokazane jako symbole zastępcze:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Usunięcie obrazów</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Utwórz nowy projekt.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Otwórz projekt.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Zapisz</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Zapisz projekt.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Zapisz jako...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Zapisz projekt pod inną nazwą.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Zapisz jako domyślne</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Zapisz bieżące ustawienia jako domyślne.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Resetuj domyślne</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Przywróć bieżące ustawienia domyślne do domyślnych ustawień systemowych.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Zapisz jako droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Zapisz jako droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Zapisz jako szablon...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ustawienia...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;O programie %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>Pomo&amp;c online</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Edytor skórek...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Uruchom edytor skórek.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Wbudowany serwer WWW...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Pokaż okno wbudowanego serwera WWW.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Sterowanie aparatem/stołem obrotowym...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Pokaż okno sterowania aparatem i stołem obrotowym.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nowy z szablonu</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Aktualizowanie projektu</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Plik projektu %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Plik projektu Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Wyczyść menu</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>nowy_projekt</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Zapisz plik projektu %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Niezapisane zmiany</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Czy zapisać zmiany?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Resetuj ustawienia domyślne</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Czy na pewno przywrócić ustawienia domyślne do domyślnych ustawień systemowych?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Zapisz jako szablon</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nazwa szablonu</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Nazwa szablonu nie może zawierać &quot;/&quot; ani zaczynać się od &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>„%1” już istnieje. Czy go zastąpić?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Przed eksportem pierwszego pliku należy zapisać projekt.
Katalog projektu jest bazą dla wszystkich eksportowanych plików.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Utwórz wszystko</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Wszystkie pliki wynikowe zostaną utworzone od nowa i nadpisane! Czy kontynuować?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Tworzenie pliku %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modyfikuj</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Wejście</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Wykonaj zdjęcia</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Wybierz wejście</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Wybierz format wejściowy i obrazy.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Stół podświetlany</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Otwórz stół podświetlany, aby dodawać i porządkować obrazy.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Przetwórz obrazy</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Kadruj i przetwarzaj obrazy.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Konwertuj</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Konwertuj obrazy i utwórz nowy projekt.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parametry wyświetlania</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Zmień parametry wyświetlania i widok domyślny.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dane użytkownika</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Zmień pola danych użytkownika (informacje dodawane do pliku wynikowego).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspoty</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Zmień/dodaj hotspoty.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nowy format wyniku:</translation>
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
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Dodaj nowy format wyniku.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Otwórz po utworzeniu</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Utwórz wszystkie pliki wynikowe.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Kolumna początkowa</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Wiersz początkowy</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Stan początkowy</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/godzina</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Prawa autorskie</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>Zdefiniowane hotspoty: %L1</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Plik projektu</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Rozmiar obrazu</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>Kolumny: %L1, wiersze: %L2</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Otwórz sterowanie aparatem i stołem obrotowym.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Za&amp;mknij</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Zamknij okno tego projektu.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Za&amp;kończ</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Zamknij wszystkie okna i zakończ.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Pomoc online</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Nie udało się zapisać strony pomocy w folderze danych programu.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Nie można wczytać projektu „%1”.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Utwórz wynik</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>Wynik zostanie zapisany poza folderem projektu „%1”, w:
%2

Znajdujące się tam pliki o nazwach wyniku zostaną zastąpione. Zapisać tam?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Nie można otworzyć &apos;%1&apos;: nie ma takiego pliku ani folderu.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Znaleziono %n problem. Pierwsze %1:</numerusform>
            <numerusform>Znaleziono %n problemy. Pierwsze %1:</numerusform>
            <numerusform>Znaleziono %n problemów. Pierwsze %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Wyjścia rodzaju, którego ten program nie zna, pozostają w pliku projektu, ale nie są pokazywane ani tworzone: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parametry</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Utwórz plik wynikowy</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Otwórz plik wynikowy</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Usuń format wyniku</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Wynik</translation>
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
        <translation>Plik: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Czy utworzyć teraz plik wynikowy „%1”?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Przed eksportem pierwszego pliku należy zapisać projekt.
Katalog projektu jest bazą dla wszystkich eksportowanych plików.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Utwórz wynik</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Plik „%1” zostanie utworzony od nowa i nadpisany! Czy kontynuować?</translation>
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
        <translation>Szerokość obrazu: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Ustawienia podstawowe</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Rozmiar kafelka poziomu:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nazwa pliku:</translation>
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
        <translation>Generuj pliki</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Nakładanie:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Nakładanie o 1 piksel</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Dodaj do kafelków nakładanie o jeden piksel, aby uniknąć widocznych szwów.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Pamięć na dane skompresowane:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Pamięć na bitmapy:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Rozmiar kolejki pobierania:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Rozmiar kolejki dekodowania:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Poziomy</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Osadź</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Wczytaj przy starcie</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Dekoduj przy starcie</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Buforuj przy starcie</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Dodaj nowy poziom.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Usuń poziom.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Dodaj poziomy</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Czy dodać poziomy automatycznie?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Za mało pamięci</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Brak obrazu złożonego. Zapisz plik z opcją „Maksymalna zgodność”!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Zawsze ukryte</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Zawsze widoczne</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Pokaż bieżący</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Wyłączone</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Jeden obrót</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Atomy QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Nie można zapisać filmu „%1”: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: ścieżka obrazów</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Film „%1” nie zostanie zapisany: nie można odczytać obrazu.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: ścieżka hotspotów</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: zapisywanie pliku</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>nagłówek filmu jest większy niż %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>nie można rozpakować skompresowanego nagłówka filmu</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>plik kończy się wewnątrz atomu przed jakimkolwiek nagłówkiem filmu</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>plik nie zawiera nagłówka filmu</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>film nie ma ścieżek obiektowych QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>brak jego opisu obiektu lub opis jest nieczytelny</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>jego nagłówek filmu jest ucięty</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>nie ma ścieżki obrazów</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>jego opis obiektu podaje siatkę %1 x %2 x %3 obrazów</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n obraz leży za końcem pliku; plik jest ucięty</numerusform>
            <numerusform>%n obrazy leżą za końcem pliku; plik jest ucięty</numerusform>
            <numerusform>%n obrazów leży za końcem pliku; plik jest ucięty</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>jego opis obiektu i taktowanie podają %1 x %2 x %3 widoków x %4 klatek, ale jego ścieżka obrazów zawiera %5 obrazów</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Z oknem</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Bez obramowania</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Dokładne dopasowanie</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Pokaż wszystko</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks.</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Poziomo</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Pionowo</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Kolumna %1, wiersz %2, stan %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Kolumna %1, wiersz %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Szczegółowy opis znajduje się na &lt;a href=&quot;%1&quot;&gt;stronie pomocy&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Resetuj parametry wyostrzania.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Wartość:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Promień:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>piksele</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Próg:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>poziomy</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Plik %1 nie jest plikiem skórki: nie zawiera skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Błąd: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Błąd: %1
Wiersz %2, kolumna %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Nie można odczytać obrazu „%1” elementu „%2” (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Silnik WWW obsługujący podgląd zatrzymał się (kod wyjścia %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>Podgląd nie ma folderu na swoje pliki: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Nie udało się zapisać skryptu odtwarzacza w %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Podgląd na żywo</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Nie udało się wygenerować skórki: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Nie udało się zapisać strony podglądu: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Obrót w lewo</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Obrót w prawo</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Pochylenie w górę</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Pochylenie w dół</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Przejdź do URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Otwórz następną panoramę</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Widok domyślny</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Przejdź do widoku domyślnego</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Przejdź do widoku</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Włącz pełny ekran</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Wyłącz pełny ekran</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Ustaw położenie elementu</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Zmień położenie elementu</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Przełącz położenie elementu</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Ustaw położenie względne</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Zmień położenie względne</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Ustaw kąt elementu</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Zmień kąt elementu</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Przełącz kąt elementu</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Uruchom autoobrót</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Zatrzymaj autoobrót</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Przełącz autoobrót</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Ustaw skalę elementu</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Zmień skalę elementu</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Przełącz skalę elementu</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Ustaw przezroczystość elementu</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Zmień przezroczystość elementu</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Przełącz przezroczystość elementu</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Ukryj element</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Pokaż element</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Wideo: odtwórz</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Wideo: zatrzymaj</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Wideo: wstrzymaj</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Wideo: do przodu</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Wideo: do tyłu</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Przełącz widoczność elementu</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Wywołaj kliknięcie</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Ustaw tekst</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Odtwórz multimedia</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Zatrzymaj multimedia</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Wstrzymaj multimedia</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Odtwórz/wstrzymaj multimedia</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Aktywuj multimedia</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Ustaw głośność</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Zmień głośność</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Zmień stan widoku</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Zmień tryb przeglądarki</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Zmień tryb wielokątów</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicjalizacja</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Inicjalizacja przeglądarki</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Kliknięcie myszą</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Dwukrotne kliknięcie myszą</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Wciśnięty</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Wciśnięcie przycisku myszy</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Zwolnienie przycisku myszy</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Wejście kursora</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Wyjście kursora</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Kursor nad elementem</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Wczytano</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Ponowne wczytanie</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Wczytano poziomy</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Ponowne wczytanie poziomów</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Włączenie pełnego ekranu</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Wyłączenie pełnego ekranu</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Aktywacja</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Dezaktywacja</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Obrót</translation>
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
        <translation>Przesunięcie X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Przesunięcie Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Panorama</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Panorama od północy</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Panorama)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Pochylenie</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Pochylenie)</translation>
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
        <translation>Mysz X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Mysz Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Wczytywanie</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Płótno</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marginesy</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Położenie</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Kontener</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Prostokąt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Obraz SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Plik SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Obraz zewnętrzny</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Szablon hotspotu</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Znacznik węzła</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Akcje</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modyfikatory</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Szerokość:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Wysokość:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Siatka:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Od góry:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Od lewej:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Od prawej:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Od dołu:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Ten ID jest już przypisany do innego elementu!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Położenie:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Zakotwiczenie:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Rozmiar:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Skalowanie:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Środek:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Kąt:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Widoczność:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Kursor dłoni:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID pośrednika hotspotu:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Ogranicz wynik:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Nie używaj we Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Nie używaj w HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Poziom:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Pętla:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Pobieranie:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Eksportuj do pierwszej klatki</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normalny:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Obraz:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Zmiana obrazu</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Zmiana pliku SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Pliki SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Zmiana obrazu SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Pliki SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Rozmiar: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Zmień...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Maskowanie:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Tło:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Włączone:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Obramowanie:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Promień:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Tekst:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Wyrównanie:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Do środka</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawo</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Wyjustuj</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Zawijanie wierszy</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Rozmiar automatyczny</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Pasek przewijania</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Obliczaj</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Konwertuj na przycisk</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Po najechaniu:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Zaznaczony:</translation>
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
        <translation>JPEG z kanałem alfa</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Jakość:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>high</source>
        <translation>wysoka</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF:</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Wczytywanie:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Zwolnij SWF po ukryciu</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>Zewnętrzny URL:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Zniekształcenie 3D:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Odległość 3D:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Węzeł/znacznik wycieczki:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Klonuj jako normalny:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Klonuj jako aktywny:</translation>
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
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Poziom: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Odblokuj w edytorze</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Zablokuj w edytorze</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Wklej akcję</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Wklej akcje</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Wklej modyfikator</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Wklej modyfikatory</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Wklej element</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Wklej elementy</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Usuń wszystkie akcje</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Usuń wszystkie modyfikatory</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Plik projektu %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Pokaż w menedżerze plików</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Otwórz w Finderze</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Poziom kafelków nie ma szerokości.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>Rozmiar kafelka poziomu musi wynosić co najmniej 1 piksel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Kafelki „%1” nie zostaną zapisane: nie można odczytać obrazu. Kafelki zapisane wcześniej pozostają.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Nie można zakodować kafelka.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Nie można zapisać kafelka „%1”: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Poziom kafelków o szerokości %1 pikseli miałby %1 x %2 pikseli, ponad %3 MB pikseli; wybierz węższy poziom.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kadrowanie</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Indywidualne przesunięcie</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Kompensacja bicia</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Obraz odniesienia:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Przesunięcie główne:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Przesunięcie pomocnicze:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Przesunięcie wierszy</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Wyświetlanie</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Alfa nakładki:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Dodaj dźwięk</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Nie udało się zapisać wszystkich obrazów skórki.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Element ZIP „%1” jest uszkodzony (niezgodność CRC).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>Archiwum ma %1 elementów; archiwum ZIP mieści najwyżej %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>Archiwum jest większe niż 4 GiB, czyli więcej, niż może pomieścić archiwum ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>Archiwum używa rozszerzeń ZIP64, które nie są obsługiwane.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Katalog archiwum ZIP jest uszkodzony.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Plik nie jest archiwum ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>Archiwum ZIP jest uszkodzone w bajcie %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>Archiwum ZIP jest ucięte.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>Archiwum ZIP jest ucięte: brak jego katalogu.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Element ZIP „%1” ma niebezpieczną nazwę i został pominięty.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>Archiwum ZIP jest ucięte w elemencie „%1”.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Element ZIP „%1” używa metody kompresji %2, która nie jest obsługiwana.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Element ZIP „%1” deklaruje niemożliwy rozmiar %2 bajtów.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>Archiwum ZIP rozpakowuje się do ponad %1 bajtów; pominięto element „%2”.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>Archiwum ZIP rozpakowuje się do ponad %1 bajtów; nie rozpakowano elementu „%2”.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Element ZIP „%1” rozpakowuje się do %2 bajtów, więcej niż dozwolone %3; został pominięty.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Nazwy „%1” nie można zapisać w archiwum ZIP: zawiera znaki sterujące, zaczyna się od „/” lub litery dysku albo wychodzi wyżej przez „..”.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Spakowane dane są uszkodzone.</translation>
    </message>
</context>
</TS>
