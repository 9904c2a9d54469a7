<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Panoramique/Inclinaison/Champ de vision :</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Panoramique/Inclinaison/Champ de vision :</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Décalage X/Y :</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Décalage X/Y (/Limite X/Y) :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Échelle X/Y :</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Paramètres de l&apos;action</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Action :</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Inconnu (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Ajouter un repère.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Masques</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Rien à exporter : indiquez les fichiers de projet ou les dossiers d&apos;images après -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp et --askud affichent une boîte de dialogue, qui nécessite un écran : rien n&apos;est exporté.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>L&apos;exportation de &apos;%1&apos; a été annulée.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>Le nombre d&apos;images du dossier (%L1) ne correspond pas au nombre d&apos;images du projet (%L2) !</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Aucun projet modèle indiqué (-t &lt;projet&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Le projet « %1 » ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Veuillez indiquer un dossier contenant des images (%1) !</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>La conversion des films QuickTime VR n&apos;est pas disponible (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportation par lot</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>L&apos;exportation par lot a signalé ces erreurs :</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>« %1 » n&apos;est pas créé : il serait écrit en dehors du dossier du projet « %2 », dans « %3 ». Indiquez --allowoutside pour l&apos;autoriser.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>La sortie &apos;%1&apos; du projet &apos;%2&apos; n&apos;est pas créée : il n&apos;existe aucune sortie de ce type.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Rien n&apos;est exporté : le projet &apos;%1&apos; n&apos;a aucune sortie.</translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation>%1 bits %2</translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation>L&apos;adresse de mise à jour doit utiliser HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Aucune mise à jour disponible.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Mise à jour du logiciel</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Une nouvelle version de %1 est disponible !&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 version %2 est maintenant disponible.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notes de version</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Télécharger la mise à jour</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Me le rappeler plus tard</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Aucun flux de mise à jour n&apos;est défini. Indiquez l&apos;adresse du flux sous « url » dans la section [versioncheck] de %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Le fichier ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Générique</translation>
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
        <translation>Impossible d&apos;écrire %1 : %2</translation>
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
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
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
        <translation>faible</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
</context>
<context>
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Ajouter </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Supprimer </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Le modèle de lecteur Flash « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Créer la sortie Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>La sortie n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Ajout des hotspots</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash : ajout des métadonnées</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash : écriture des fichiers</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Écriture du fichier</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>Le profil colorimétrique d&apos;une image ne peut pas être utilisé (%1) ; l&apos;image est prise comme sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>Le profil colorimétrique de l&apos;image &apos;%1&apos; ne peut pas être utilisé (%2) ; l&apos;image est prise comme sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>il en manque une partie</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>une de ses parties est présente deux fois</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>il ne peut pas être lu</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>il ne compte que %1 octets</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>il est vide</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>il est fait pour des pixels %1, pas pour des pixels %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>son en-tête indique %1 octets, mais il en compte %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>ses parties sont mal numérotées</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>sa table des balises dépasse sa fin</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Transformation de l&apos;image...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Redimensionnement de l&apos;image...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Images (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>avant</translation>
    </message>
    <message>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>back</source>
        <translation>arrière</translation>
    </message>
    <message>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <source>up</source>
        <translation>haut</translation>
    </message>
    <message>
        <source>down</source>
        <translation>bas</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Chargement de %1 « %2 »</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Enregistrement de %1 « %2 »</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Erreur JPEG : %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>l’image compte plus de %1 passes progressives</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>l’image progressive (%1 x %2 pixels) demanderait %3 Mio pour être décodée, plus que les %4 Mio permis ; enregistrée en JPEG de base, elle est lue</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Erreur PNG : %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Impossible de lire le fichier RAW : %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Les fichiers RAW ne peuvent pas être lus dans cette version</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Ce n&apos;est pas un document Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Document Photoshop endommagé</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Compression non prise en charge dans le document Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Impossible de lire le document Photoshop : %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Impossible de lire le document Photoshop : le fichier s&apos;arrête après %1 de ses %2 octets</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>niveaux de gris</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>couleurs indexées</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>CMYK</source>
        <translation>CMJN</translation>
    </message>
    <message>
        <source>multichannel</source>
        <translation>multicouche</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>bichromie</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Impossible de lire le document Photoshop : le mode colorimétrique %1 en %2 bits par couche n&apos;est pas pris en charge</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>%1 lignes du document Photoshop n&apos;ont pas pu être lues (lignes %2 à %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Document Photoshop endommagé : la longueur d&apos;une section dépasse la fin du fichier</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Impossible de lire le fichier TIFF : %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Impossible d&apos;écrire le fichier TIFF : %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>%1 lignes du fichier TIFF n&apos;ont pas pu être lues (lignes %2 à %3) : %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>l&apos;écriture a échoué</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Ne plus avertir</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Exportation HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Fichier HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Erreur de modèle : le modèle « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>La page n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Ajout des fichiers de sortie</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire la page « %1 » : %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Erreur de modèle
Le modèle ne doit pas copier « %1 ».</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>Le paquet ne peut pas contenir le nom de fichier « %1 ».</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>Le paquet dépasserait la taille qu&apos;un fichier paquet peut contenir (4 Go, 65534 fichiers).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>L&apos;exportation a été annulée ; aucun paquet n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Écriture de la sortie</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire le paquet « %1 » : %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>La page utilise le fichier « %1 », qui ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>La sortie n&apos;est pas écrite : elle serait écrite en dehors du dossier du projet « %1 », dans « %2 ».</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La sortie n&apos;est pas écrite : elle prend sa taille de la première image, « %1 », qui ne peut pas être lue.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La sortie n&apos;est pas écrite : ses images proviennent du film QuickTime VR « %1 », qui ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La sortie n&apos;est pas écrite : elle prend sa taille de la première image du film « %1 », qui ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>La sortie n&apos;est pas écrite : ses images seraient aussi grandes que le rectangle de recadrage, %1 x %2 pixels, plus grandes qu&apos;une image ne peut l&apos;être (au plus %3 pixels de côté et %4 mégapixels, dans la limite de la mémoire de cet ordinateur).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>La sortie n&apos;est pas écrite : une autre sortie du projet écrit aussi « %1 ». Donnez à chaque sortie son propre nom de fichier.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Erreur de modèle
La page et ses fichiers dépasseraient %1 Mo.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>La sortie n&apos;est pas écrite : elle prend sa taille de la première image, « %1 », qui ne peut pas être lue : %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Fichier image « %1 » introuvable.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Le fichier image « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>L&apos;image de hotspot %1 du film « %2 » est endommagée.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>L&apos;image %1 du film « %2 » est endommagée.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>Le fichier image « %1 » est endommagé.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>L&apos;image vide de la colonne %1, ligne %2, état %3 ne peut pas être publiée : %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>L&apos;image « %1 » ne peut pas être publiée : %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Le fichier image « %1 » ne peut pas être lu : %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>L&apos;évaluation du motif de séquence prend trop de temps ; les images de la grille n&apos;ont pas été nommées.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>Le fichier ne contient aucun projet : son élément racine est vide.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>La grille d&apos;images de %1 x %2 x %3 x %4 emplacements est trop grande ; %5 emplacements au maximum sont pris en charge.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>Le fichier est trop volumineux pour être un fichier de projet.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Erreur : %1
Ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>Le projet n&apos;est pas enregistré par-dessus « %1 » : le projet a été créé à partir de ce fichier.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Chargement des vignettes</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Impossible d&apos;ouvrir le fichier Vaultlens !</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>Le fichier est trop volumineux pour être un projet Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>La grille d&apos;images de %1 x %2 x %3 emplacements est trop grande ; %4 emplacements au maximum sont pris en charge.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>Le nom de base des images contient des caractères de contrôle ; le motif de séquence n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>Le nom de fichier de l&apos;image de la colonne %1, ligne %2, état %3 contient des caractères de contrôle ; il n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Le film QuickTime VR « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>« %1 » n&apos;est pas un film objet QuickTime VR : %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>Le film QuickTime VR « %1 » est endommagé : %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>Le film QuickTime VR « %1 » a une grille de %2 x %3 x %4 x %5 images ; %6 au maximum sont prises en charge.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Erreur lors de l&apos;écriture du fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire l&apos;image de hotspot « %1 » : %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>Le projet n&apos;indique aucun film QuickTime VR d&apos;où prendre ses images.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Le film QuickTime VR « %1 » ne peut pas être lu : %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>La grille d&apos;images de %1 x %2 x %3 x %4 emplacements a une taille négative ; les colonnes, lignes, états et images d&apos;animation sont comptés à partir de 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>Le fichier n&apos;est pas un projet : il contient &lt;%1&gt; là où un projet contient &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>c&apos;est une image en niveaux de gris ; seules les images en couleur (RVB) sont lues</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>ses couleurs ne sont pas enregistrées en RVB ; seules les images en couleur (RVB) sont lues</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>ce n&apos;est pas un fichier image que le programme lit</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>le fichier est tronqué</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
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
        <translation>Un fichier écrit de façon sûre ne s&apos;ouvre qu&apos;en écriture.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Aucun nom de fichier indiqué.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>Le fichier n&apos;était pas ouvert en écriture.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Seuls %1 octets sur %2 ont été écrits sur le disque.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>Le dossier %1 n&apos;existe pas et ne peut pas être créé dans %2 : %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>Le script nécessite plus de %1 Mo de mémoire.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>Le script s&apos;est exécuté plus de %1 secondes.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>Le nom d&apos;un paramètre doit comporter de 1 à %1 caractères.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>Le paramètre « %1 » dépasse %2 octets ; il n&apos;est pas enregistré.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Un script de plateau tournant peut conserver au plus %1 paramètres ; « %2 » n&apos;est pas enregistré.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(une exception sans texte)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Prise de vue rapide</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Capture de l&apos;image (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Téléchargement de l&apos;image (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Pause de capture</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Déplacement (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Pause de déplacement</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompu</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>Le fichier image « %1 » n&apos;est pas retenu : %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Navigateur web</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé pour %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>Le programme appelé s&apos;est terminé avec le code %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Appareil photo USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Répertoires :</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Fichiers HTML :</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Images :</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Serveur web intégré</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Redémarrer le serveur</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Limite de débit :</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>ko/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Erreur du serveur web : %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Adresse : %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>L&apos;exportation lit ce fichier (une image source, le fichier de projet, un masque, le skin ou le modèle) ; il n&apos;est pas écrasé.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Il se trouve en dehors du dossier choisi pour la sortie (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Le dossier %1 ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>éléments trop profondément imbriqués</translation>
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
        <translation>Activer</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Réinitialiser le recadrage.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientation</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Faire pivoter les images :</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Prélever une couleur d&apos;arrière-plan dans l&apos;image.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparent</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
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
        <translation>Français</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Traduction par Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Attention : vous devez ajuster le recadrage ou utiliser le &lt;a href=&apos;autocrop&apos;&gt;recadrage automatique&lt;/a&gt; pour supprimer l&apos;arrière-plan !</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Attention : la correction d&apos;oscillation risque de ne pas donner de résultats précis. Pour de meilleurs résultats, ajustez les paramètres de correction d&apos;oscillation ou &lt;a href=&apos;anchorimage&apos;&gt;choisissez une autre image d&apos;ancrage !&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Afficher les règles</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Mode d&apos;affichage</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Recadrer</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Recadrer l&apos;image.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveaux</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Ajuster les niveaux.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Nett&amp;eté</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Renforcer la netteté de l&apos;image.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Masque</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Dessiner des masques.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformer</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Transformer les images.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonne : </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom : </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Paramètres de recadrage</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Paramètres des niveaux</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Paramètres de netteté</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Paramètres du masque</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Paramètres de transformation</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Modifier le recadrage</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Modifier l&apos;orientation</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Modifier la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Modifier les niveaux</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Modifier la température/teinte</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Modifier la netteté</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Modifier le paramètre du masque</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Modifier la couleur du masque</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Modifier les bords du masque</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Créer un polygone de masque</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Supprimer le polygone de masque</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Modifier le polygone de masque</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Copier le masque dans les colonnes</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Copier le masque dans les lignes</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Copier le masque dans les états</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Modifier la transformation individuelle</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Modifier la transformation de correction d&apos;oscillation</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Modifier l&apos;image d&apos;ancrage de la correction d&apos;oscillation</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image :</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Facteur de compression (JPEG uniquement)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Répertoire des images :</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Sélectionner le répertoire des images</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Créer un projet :</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nom du projet :</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>converti</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Ouvrir le nouveau projet après l&apos;exportation :</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Enregistrer le format par défaut</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>Le répertoire des images contient les images sources ; choisissez-en un autre.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>« %1 » est l&apos;une des images sources ; choisissez un autre répertoire d&apos;images ou un autre motif.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>Le motif donne le nom « %1 » à plusieurs images.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Choisissez un répertoire d&apos;images.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>La conversion s&apos;est arrêtée.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Impossible d&apos;écrire « %1 »</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspots point &amp;&amp; polygone</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Hotspots de zone</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Liste des hotspots</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Ajouter un hotspot :</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Ajouter un hotspot point (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Ajouter un hotspot polygone (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Afficher les indications :</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colonnes</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>lignes</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonne : </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom : </translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation>ID de skin :</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Réutiliser dans toutes les colonnes</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Réutiliser dans toutes les lignes</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Réutiliser pour l&apos;état</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Supprimer le hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Réutiliser les hotspots :</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>States</source>
        <translation>États</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Ajouter un nouveau hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Supprimer le hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Outil :</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Dessiner un rectangle.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Dessiner un rectangle arrondi.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Dessiner une ellipse.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Dessiner un polygone.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Gommer</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation>Supprimer les hotspots sélectionnés (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>L&apos;image n&apos;a pas de nom de fichier ; son image de hotspots ne peut donc pas être écrite.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Éditeur de hotspots</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Mémoire insuffisante !</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Les 255 hotspots de zone sont tous utilisés.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>État %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Ligne %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Colonne %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>tous</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>L&apos;ID du hotspot doit être unique et non vide !</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Supprimer le hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Supprimer le(s) hotspot(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot point : double-cliquez sur l&apos;image pour le placer. Hotspot polygone : double-cliquez pour le commencer, cliquez pour ajouter des sommets, cliquez avec le bouton droit pour le terminer.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Enregistrer les modifications des hotspots dans le projet ?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Entrée :</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Ouvrir la table lumineuse</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Emplacement du fichier :</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Chemin :</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Configuration de la séquence</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>États :</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Motif de test</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Fichier QTVR :</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier :</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Chemin de base</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Fichier QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Film objet QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Tous les fichiers ont été trouvés !</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Fichier « %1 » introuvable !</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Ajoutez les images individuelles dans la fenêtre Table lumineuse.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>États :</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Images d&apos;entrée :</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Images de réserve :</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Table lumineuse (lecture seule)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Table lumineuse</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Modifier la taille de la grille</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Une grille de %1 x %2 x %3 images est trop grande.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>État %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importer des images</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Fichier de sortie :</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Ouvrir un skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Largeur de l&apos;image :</translation>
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
        <translation>Largeur de la fenêtre</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Hauteur de la fenêtre</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Activer le zoom</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Par défaut :</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Maximum :</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centre :</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Déplacement :</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Mode de déplacement automatique</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Vitesse :</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Délai :</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Zone de texte des hotspots</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordure :</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspots polygones</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Couleur d&apos;arrière-plan :</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Couleur de bordure :</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin :</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Fichier...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Molette de la souris :</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Activer le fichier HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Paramètres du modèle</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Sortie du modèle</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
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
        <translation>Fichier de sortie du modèle</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Tous (*.*)</translation>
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
        <translation>Lissage :</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirésolution</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Sortie Flash</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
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
        <translation>Paramètres d&apos;image</translation>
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
        <translation>JPEG avec alpha</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image :</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Images vides :</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Répéter l&apos;image précédente</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Taille de la fenêtre d&apos;image :</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Fréquence d&apos;images :</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Mise à l&apos;échelle de la scène :</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Mise à l&apos;échelle de l&apos;image :</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skin/Contrôleur</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Contrôleur externe :</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha :</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ancre :</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Texte de chargement :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Barre de chargement :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordure :</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Remplissage :</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Image de chargement :</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Ouvrir...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Téléchargement/Aperçu</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Qualité de l&apos;aperçu :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilité :</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertie</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Souris :</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Désactiver dans le navigateur</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Clavier :</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Sécurité locale :</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Autoriser l&apos;accès réseau</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Autoriser l&apos;accès aux fichiers locaux ou au réseau si le SWF est chargé localement.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Ajouter l&apos;élément « Plein écran »</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Texte du lien :</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL :</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Chargement (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Image de préchargement</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Fichier de configuration %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirésolution</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Sortie HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Paramètres d&apos;image</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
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
        <translation>Qualité d&apos;image :</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Chemin de sortie des images :</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Répertoire des images de l&apos;objet</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Préchargement :</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>précharger toutes les images</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Taille de la fenêtre d&apos;image :</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Mise à l&apos;échelle de l&apos;image :</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Format d&apos;image :</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Convertir SVG en PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Répertoire des images du skin</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilité :</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Mouvement :</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inertie</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Souris :</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Double-clic :</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Clavier :</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Paramètres d&apos;image</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Taille de la fenêtre :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>État %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>État bouton enfoncé :</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Film QuickTime VR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Sortie QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualité d&apos;image :</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Serveur web</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Images/Éditeur de skin</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Paramètres généraux</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue :</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmer l&apos;écrasement</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Créer après le réglage des paramètres</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Enregistrer les fichiers TIFF compressés</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Mises à jour :</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Rechercher des mises à jour tous les 7 jours</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Inclure les versions bêta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Barre d&apos;outils :</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Masquer la barre d&apos;outils Fichier</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Capture :</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Afficher les messages de débogage dans la fenêtre du journal</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Réinitialiser les avertissements</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Boîtes d&apos;avertissement :</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Répertoires</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Répertoire des skins :</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Sélectionner le répertoire des skins par défaut</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Répertoire des contrôleurs :</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Sélectionner le répertoire des contrôleurs par défaut</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Répertoire des modèles :</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Sélectionner le répertoire des modèles par défaut</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Répertoire des plateaux tournants :</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Sélectionner le répertoire des plateaux tournants par défaut</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Dossier par défaut :</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Suffixe de fichier :</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Paramètres du serveur web intégré</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Ouvrir la sortie HTML :</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Utiliser le serveur web intégré</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Accès réseau :</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Hôte local uniquement</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Si cette option est cochée, le serveur web n&apos;écoute que sur l&apos;adresse localhost.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port :</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Paramètres Images/Éditeur de skin</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Boîte</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triangle</translation>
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
        <translation>Gaussien flou</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gaussien net</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Quadratique</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cubique</translation>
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
        <translation>Filtre d&apos;interpolation :</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Une valeur plus élevée donne une meilleure qualité dans les fenêtres d&apos;aperçu, mais demande aussi plus de mémoire vive.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Taille de l&apos;image d&apos;aperçu :</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Éditeur de skin :</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Mémoriser les panneaux de propriétés ouverts</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Valeur par défaut du système</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Vous devez redémarrer l&apos;application pour activer la langue sélectionnée.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Fermeture :</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Quitter à la fermeture de la dernière fenêtre</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titre :</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Auteur :</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Date et heure :</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright :</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informations :</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Commentaire :</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Contrôle</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>boucler</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>inverser</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Permuter :</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horizontal/vertical</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actuelle</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Colonne :</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Réinitialiser la vue par défaut</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Aller à la vue par défaut</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Définir</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Utiliser la vue actuelle comme vue par défaut</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Voulez-vous enregistrer la vue actuelle comme vue par défaut du film objet ?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Éditeur de skin</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Éditeur</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Couper l&apos;action</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Couper les actions</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Couper le modificateur</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Couper les modificateurs</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Couper les éléments</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Couper l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Créer un élément texte par collage</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Coller les actions</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Coller l&apos;action</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Coller les modificateurs</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Coller le modificateur</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Coller les éléments</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Coller l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Créer un rectangle</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Créer un élément texte</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Créer un élément externe</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Créer un modèle de hotspot</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Créer un élément marqueur</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Créer un conteneur</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Importer de nouvelles images</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Créer un élément image</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Créer des éléments image</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Importer de nouveaux boutons</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Créer un bouton</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Créer des boutons</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importer un SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Créer un élément SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Créer des éléments SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Importer un SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Créer un élément Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Créer des éléments Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Fichiers SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Fichiers SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Ajouter la barre de chargement par défaut</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Chargement...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Déverrouiller dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Verrouiller dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Déplacer l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Déplacer les éléments</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Redimensionner les éléments</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Redimensionner l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Supprimer l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Supprimer les éléments</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Réorganiser l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Réorganiser les éléments</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Modifier l&apos;élément « %1 »</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Modifier les éléments</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Convertir l&apos;image « %1 » en bouton</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Convertir les images en boutons</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Aligner les éléments</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Répartir les éléments</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Supprimer tous les modificateurs</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Supprimer toutes les actions</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Créer une action</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Modifier l&apos;action</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Réorganiser l&apos;action</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Supprimer l&apos;action</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Créer un modificateur</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modifier le modificateur</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Réorganiser le modificateur</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Supprimer le modificateur</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Modifier le son</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Supprimer le son</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Modifier les paramètres du skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Éditeur de skin : modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Enregistrer les modifications du skin ?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Ouvrir un skin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Ce fichier de skin a été créé avec une version plus récente de Skyloom.
Certaines fonctions peuvent ne pas marcher.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Enregistrer le skin</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Ajouter un son MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Son MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Ajouter des sons</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Ajouter un son</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Créer un élément SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Aucun modèle de marqueur</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Vous devez définir un modèle de marqueur avec l&apos;ID d&apos;élément &apos;markertemplate&apos; !</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Créer un marqueur à partir d&apos;un nœud de visite</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Sélectionner</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Curseur de sélection.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;onteneur</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Dessiner un conteneur.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectangle</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Dessiner un rectangle.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texte</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Dessiner un champ de texte.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Ajouter une image.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Bouton</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Ajouter un bouton.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Ajouter un graphique vectoriel adaptable (SVG).</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Ajouter un élément Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Externe</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Ajouter une image externe ou un SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Ajouter un modèle de hotspot.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Bords supérieurs</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Centres verticaux</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Bords inférieurs</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Bords gauches</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Centres horizontaux</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Bords droits</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Survol</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>É&amp;léments</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Créer un nouveau skin.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Importer un skin...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Exporter le skin sous...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Couper le contenu de la sélection actuelle vers le presse-papiers.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Copier le contenu de la sélection actuelle dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Coller le contenu du presse-papiers dans la sélection actuelle.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Verrouiller/déverrouiller les éléments sélectionnés dans l&apos;éditeur.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Désélectionner</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Aimanter à la grille</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Aimanter aux repères</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Rattacher l&apos;arborescence</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Détacher l&apos;arborescence</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Rattacher la vue des propriétés</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Détacher la vue des propriétés</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Arborescence compacte</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Propriétés en mode solo</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Afficher les actions</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Afficher les modificateurs</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Ajouter un son...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Ajouter la barre de chargement par défaut au skin actuel.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Arborescence</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Vue des propriétés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Fermer l&apos;éditeur de skin.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Erreur lors de l&apos;écriture du fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>Le skin est ouvert sans les parties qui ne peuvent pas être lues.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Créer un droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Enregistrer les valeurs dans les fichiers de projet</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Ne pas générer de sortie</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Mettre Spinforge au premier plan</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Fenêtre contextuelle :</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options :</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Créer...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nom du droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>Le droplet « %1 » existe déjà ! Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Erreur lors de la création du droplet « %1 » !</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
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
        <translation>Révision</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit :</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Aide :</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Page d&apos;aide</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web :</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Courriel :</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Plateau tournant</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Contrôle appareil photo/plateau tournant</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Capturer</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Prendre une photo de test.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Basculer la &amp;visée en direct</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Activer/désactiver la visée en direct.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Reprendre</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Reprendre l&apos;image actuelle.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Colonne : </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Ligne : </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>État : </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom : </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Faire pivoter les images :</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Mode d&apos;affichage :</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Ombres</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Détacher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Détacher la visée en direct dans une fenêtre flottante.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Périphériques</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Connecter l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Connecter le plateau tournant</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Appareil photo :</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Plateau tournant :</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Modifier les données utilisateur</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Fichier de projet :</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Dossiers numérotés</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Choisit automatiquement un nom de dossier.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modèle :</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Chemin des images</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Chemin des images :</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Lignes :</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>États :</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colonnes :</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensions :</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Capture :</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Ligne :</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Plus d&apos;options</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Déclencheur</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Déclencheur :</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Délai avant déclenchement :</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Délai après déclenchement :</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Source des images</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Dossier surveillé</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Dossier surveillé :</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Dossier surveillé pour les images d&apos;entrée</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Stockage :</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Prise de vue en mémoire vive</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Téléchargement :</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Entrelacé</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Renommer les fichiers images :</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Motif :</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Source des images :</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Réglages de l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Programme d&apos;exposition :</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Ouverture (f/) :</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Vitesse d&apos;obturation :</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO :</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance des blancs :</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Format d&apos;image :</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compression :</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Configuration du plateau</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Détacher le contrôle du plateau dans une fenêtre flottante.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Contrôle du plateau</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Démarrer la capture</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Démarrer la prise de vue rapide</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Pas à pas</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Interrompre la capture</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Taille de l&apos;image :</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Rattacher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Rattacher la visée en direct à la fenêtre principale.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Rattacher le contrôle du plateau à la fenêtre principale.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;par défaut&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Vous pouvez aussi utiliser des champs de données utilisateur comme title ou author (tout en minuscules).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Moins d&apos;options</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>État %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Aucun appareil photo connecté !</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Aucun plateau tournant connecté !</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Veuillez d&apos;abord choisir le chemin des images.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>En mode prise de vue rapide, l&apos;appareil photo est déclenché par le plateau tournant.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Assurez-vous que le plateau est relié à l&apos;appareil photo par une connexion de déclenchement !</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Déconnecter l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Déconnecter le plateau tournant</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Aucun appareil photo trouvé. Branchez un appareil photo en USB et allumez-le.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>En miroir</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Supprimer tous les modificateurs</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Supprimer toutes les actions</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>La sortie n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Impossible d&apos;encoder l&apos;image de hotspots « %1 »</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Impossible de charger le skin « %1 » : %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>La sortie n&apos;est pas écrite : le skin « %1 » ne peut pas être lu en entier.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Impossible de lire le fichier « %1 »</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire le fichier « %1 » : %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Les images n&apos;ont pas de taille : le rectangle de recadrage est vide.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>La fenêtre du lecteur n&apos;a pas de taille.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Les images publiées n&apos;auraient pas de taille.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>La sortie n&apos;est pas écrite : sa fenêtre de lecteur de %1 x %2 pixels est trop grande. Les images sont créées à la taille de la fenêtre, et un côté peut mesurer au plus %3 pixels.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>La sortie n&apos;est pas écrite : la largeur de sa fenêtre de lecteur, « %1 », n&apos;est pas un nombre entier de pixels de 1 à %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>La sortie n&apos;est pas écrite : la hauteur de sa fenêtre de lecteur, « %1 », n&apos;est pas un nombre entier de pixels de 1 à %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>La sortie n&apos;est pas écrite : ses images feraient %1 x %2 pixels ; un côté peut mesurer au plus %3 pixels.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>L&apos;exportation a été annulée.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Ajout des images</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Tuiles d&apos;images</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>Le film n&apos;est pas écrit : une image ne peut pas être lue.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Impossible d&apos;écrire les images du film : %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>Le texte du skin « %1 » a été arrêté : %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Skin introuvable</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Impossible d&apos;ouvrir le skin « %1 »</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Ajout des images</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Créer la sortie Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>La sortie n&apos;a pas de nom de fichier.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Le modèle de lecteur Flash « %1 » ne peut pas être lu.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Les images publiées n&apos;auraient pas de taille.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Écriture du fichier</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Une partie du film ne peut pas être créée.</translation>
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
        <translation>Pourcentage</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Exportation des images</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Exportation des hotspots</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Un motif de séquence est une expression de script évaluée une fois pour chaque case de la grille ; sa valeur est le nom de fichier de l&apos;image de cette case, relatif au dossier d&apos;entrée. Ces noms sont définis à chaque évaluation :</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>la position de la case, chacune comptée à partir de 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>la taille de la grille</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; complété à gauche par &lt;code&gt;fill&lt;/code&gt; (une espace s&apos;il est omis) jusqu&apos;à &lt;code&gt;width&lt;/code&gt; caractères ; &lt;code&gt;fill&lt;/code&gt; est la même fonction</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>la même chose, complété à droite</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>les métadonnées du projet, lorsqu&apos;elles sont connues</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Exemples pour une grille de 36 colonnes et 2 rangées :</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Colonne %1, rangée %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>La fenêtre Entrée affiche, pendant la saisie, les noms que le motif donne pour la première et la dernière case. Un motif qui s&apos;exécute trop longtemps ou ne donne aucun texte affiche un message d&apos;erreur au lieu d&apos;un nom.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>fr</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Un projet range les photos d&apos;un objet dans une grille : les colonnes sont les positions autour de l&apos;objet, les rangées les élévations, les états des variantes de l&apos;objet. Tout le reste du film (traitement, paramètres d&apos;affichage, métadonnées, hotspots et sorties) est enregistré dans le fichier de projet (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Motifs de séquence</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Comptage des positions</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Dessiner des masques et des hotspots</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>La fenêtre Entrée choisit d&apos;où viennent les images :</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Images individuelles&lt;/b&gt; : les images sont ajoutées et disposées dans la fenêtre Table lumineuse (Entrée › Ouvrir la table lumineuse ou le bouton Table lumineuse de la fenêtre principale).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Séquence d&apos;images&lt;/b&gt; : les images d&apos;un dossier dont les noms de fichier suivent un motif ; chaque case de la grille reçoit le nom que le motif lui donne.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Les colonnes, rangées et états sont comptés à partir de 0 partout où une position est affichée : dans l&apos;aperçu du motif de la fenêtre Entrée, dans les infobulles de la table lumineuse et dans sa liste d&apos;états.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Les polygones de masque (Traitement d&apos;image, Masques) ainsi que les polygones et points de hotspot (Éditeur de hotspots) commencent par un &lt;b&gt;double-clic&lt;/b&gt; sur l&apos;image. Les autres sommets d&apos;un polygone suivent par de simples clics ; un clic droit le termine.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Aide › Rechercher des mises à jour lit un flux de mises à jour (une adresse HTTPS). Aucun flux n&apos;est défini par défaut, aucune recherche n&apos;a donc lieu d&apos;elle-même. Pour en utiliser un, saisissez son adresse comme &lt;code&gt;url&lt;/code&gt; dans la section &lt;code&gt;[versioncheck]&lt;/code&gt; du fichier de paramètres du programme, %1 :</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>adresse HTTPS du flux</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Sans fenêtre, le programme crée les sorties d&apos;un fichier de projet, ou d&apos;un dossier d&apos;images versé dans un projet modèle :</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>dossier-images</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Option</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>afficher d&apos;abord la boîte de dialogue Traitement d&apos;image, Paramètres d&apos;affichage ou Données utilisateur</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>écrire le fichier de projet dans le dossier des images</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>ne créer aucune sortie</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>autoriser l&apos;écriture des sorties en dehors du dossier du projet ; sans cette option, une telle sortie est refusée</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>journaliser dans spinforge.log dans le dossier courant</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Une exportation ne remplace jamais un fichier que le projet lit (ses images, le fichier de projet, les masques de hotspots, le skin ou le modèle de page).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Exportation par lot</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Polygone</translation>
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
        <translation>ID de skin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polygone</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>L&apos;image de hotspots « %1 » n&apos;a pas pu être lue. Elle est conservée telle quelle, sauf si vous peignez sur cette image.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>L&apos;image de hotspots « %1 » mesure %2 x %3 pixels, l&apos;image %4 x %5. La partie commune est affichée ; le fichier est conservé tel quel, sauf si vous peignez sur cette image.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>Le nom de fichier « %1 » sort du dossier de sortie.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>La page et ses fichiers dépasseraient %1 Mo.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Une image d&apos;aperçu de %1 x %2 pixels est trop grande : aucun côté ne doit dépasser %3 pixels.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(une valeur sans texte)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>Le modèle créerait plus de %1 fichiers.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>Le modèle ajouterait plus de %1 fichiers.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Plein écran sans bordure</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Lecteur Flash de secours</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Film d&apos;objet Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Objet Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Préférer Flash s&apos;il est disponible</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Afficher le tableau des données utilisateur</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Inclure le tableau des données utilisateur</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Couleur de bordure du tableau</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Couleur du texte du tableau</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Couleur d&apos;arrière-plan du tableau</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML intégré</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Créer un manifeste de cache HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Options avancées :</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Activer l&apos;interface JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Paquet Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Tous les fichiers de la sortie dans un seul fichier paquet, pour le serveur web intégré et pour le partage.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Afficher le contrôleur QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Utiliser DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>Le son est lu dans le lecteur audio de la page.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Intégrer un fichier son</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Titre du son</translation>
    </message>
    <message>
        <source>%1:</source>
        <comment>an option&apos;s label</comment>
        <translation>%1 :</translation>
    </message>
</context>
<context>
    <name>JavaScriptSkin</name>
    <message>
        <source>There is no skin to generate.</source>
        <translation>Il n&apos;y a aucun skin à générer.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Ces fichiers de skin n&apos;ont pas pu être écrits : %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>Le dossier d&apos;images du skin « %1 » doit être un dossier relatif au script du skin.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Réinitialiser les niveaux.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp. :</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Teinte :</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Prélever une couleur neutre.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Exportation de %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Traitement d&apos;image %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Paramètres d&apos;affichage %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Données utilisateur %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Créer un nouveau projet.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Ouvrir un projet.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Prélever une couleur de masque dans l&apos;image.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Contour progressif :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Masque depuis le bord</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Polygone actif</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Réutiliser dans toutes les colonnes</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Réutiliser dans toutes les lignes</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Réutiliser dans tous les états</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Copier le masque dans toutes les colonnes.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Copier le masque dans toutes les lignes.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Copier le masque dans tous les états.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Une copie du masque sera créée dans chaque colonne.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Une copie du masque sera créée dans chaque ligne.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Une copie du masque sera créée dans chaque état.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Copier le masque</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Double-cliquez sur l&apos;image pour commencer un polygone, cliquez pour ajouter des sommets, cliquez avec le bouton droit pour le terminer.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Paramètres du modificateur</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Cible :</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Source :</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Facteur :</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Décalage :</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modificateur</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Facteur</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Décalage</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Impossible de reprendre la photo !</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Afficher dans la fenêtre d&apos;aperçu</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Saisie/Défilement</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absolu</translation>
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
        <translation>Largeur d&apos;image : %1, Flash %2</translation>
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
        <translation>Largeur d&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Images individuelles</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Bande d&apos;images</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Séquence d&apos;images</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Fichier : %1
Taille : %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Colonne %1, ligne %2, état %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Inverser l&apos;ordre</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Trier par nom de fichier</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Déplacer les images</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Recherche des images</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Ajout des images</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Ajouter des images</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Ajouter des images</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n fichier n&apos;est pas une image et a été ignoré :
%1</numerusform>
            <numerusform>%n fichiers ne sont pas des images et ont été ignorés :
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Table lumineuse</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n image n&apos;a pas pu être lue et est affichée comme espace réservé :
%1</numerusform>
            <numerusform>%n images n&apos;ont pas pu être lues et sont affichées comme espaces réservés :
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Retirer les images</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Créer un nouveau projet.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Ouvrir un projet.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Enregistrer le projet.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer sous...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Enregistrer le projet sous un autre nom.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Enregistrer par défaut</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Enregistrer les paramètres actuels comme paramètres par défaut.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Rétablir les paramètres par défaut actuels aux valeurs par défaut du système.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Enregistrer comme droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Enregistrer comme droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Enregistrer comme modèle...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Paramètres...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>À &amp;propos de %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Éditeur de skin...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Lancer l&apos;éditeur de skin.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Serveur web intégré...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Afficher la fenêtre du serveur web intégré.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Contrôle appareil photo/plateau tournant...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Afficher la fenêtre de contrôle de l&apos;appareil photo et du plateau tournant.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Fichiers récents</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nouveau à partir d&apos;un modèle</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Mise à jour du projet</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Fichier de projet %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Fichier de projet Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Effacer le menu</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>nouveau_projet</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Enregistrer le fichier de projet %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Rétablir les paramètres par défaut</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Voulez-vous vraiment rétablir vos paramètres par défaut aux valeurs par défaut du système ?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Enregistrer comme modèle</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Un nom de modèle ne peut pas contenir « / » ni commencer par « . ».</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>« %1 » existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Le projet doit être enregistré avant l&apos;exportation du premier fichier.
Le répertoire du projet sert de base à tous les fichiers exportés.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Tout créer</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Tous les fichiers de sortie vont être recréés et écrasés ! Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Création du fichier %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Capturer l&apos;entrée</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Sélectionner l&apos;entrée</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Sélectionner le format d&apos;entrée et les images.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Table lumineuse</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Ouvrir la table lumineuse pour ajouter et réorganiser des images.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Traiter les images</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Recadrer et retoucher les images.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Convertir les images et créer un nouveau projet.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Paramètres d&apos;affichage</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Modifier les paramètres d&apos;affichage et la vue par défaut.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Données utilisateur</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Modifier les champs de données utilisateur (informations ajoutées au fichier de sortie).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Modifier/ajouter des hotspots.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nouveau format de sortie :</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Ajouter un nouveau format de sortie.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Ouvrir après la création</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Créer tous les fichiers de sortie.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Colonne de départ</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Ligne de départ</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>État de départ</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspots définis</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Fichier de projet</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 colonnes, %L2 lignes</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Ouvrir le contrôle de l&apos;appareil photo et du plateau tournant.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Fermer la fenêtre de ce projet.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Fermer toutes les fenêtres et quitter.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>La page d&apos;aide n&apos;a pas pu être écrite dans le dossier de données du programme.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Le projet « %1 » ne peut pas être chargé.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Créer la sortie</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>La sortie est écrite en dehors du dossier du projet « %1 », dans :
%2

Les fichiers qui s&apos;y trouvent sous les noms de la sortie sont remplacés. Écrire à cet endroit ?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Impossible d&apos;ouvrir &apos;%1&apos; : ce fichier ou ce dossier n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>%n problème a été trouvé. Les %1 premiers :</numerusform>
            <numerusform>%n problèmes ont été trouvés. Les %1 premiers :</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Les sorties d&apos;un type que ce programme ne connaît pas sont conservées dans le fichier du projet, mais ni affichées ni créées : %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Créer le fichier de sortie</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Ouvrir le fichier de sortie</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Supprimer le format de sortie</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation>%L1 Mo</translation>
    </message>
    <message>
        <source>%L1 kB</source>
        <translation>%L1 ko</translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation>Fichier : %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Créer maintenant le fichier de sortie « %1 » ?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>Le projet doit être enregistré avant l&apos;exportation du premier fichier.
Le répertoire du projet sert de base à tous les fichiers exportés.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Créer la sortie</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Le fichier « %1 » va être recréé et écrasé ! Voulez-vous continuer ?</translation>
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
        <translation>Largeur d&apos;image : %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Paramètres de base</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Taille des tuiles du niveau :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nom de fichier :</translation>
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
        <translation>Générer les fichiers</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Chevauchement :</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Chevauchement de 1 pixel</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Ajouter un chevauchement d&apos;un pixel aux tuiles pour éviter les raccords visibles.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Mémoire des images brutes :</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Mémoire bitmap :</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Taille de la file de téléchargement :</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Taille de la file de décodage :</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveaux</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Incorporer</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Charger au démarrage</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Décoder au démarrage</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Mettre en cache au démarrage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Ajouter un nouveau niveau.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Supprimer le niveau.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Ajouter des niveaux</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Ajouter automatiquement des niveaux ?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Aucune image composite. Veuillez enregistrer avec « Compatibilité maximale » !</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Toujours masqués</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Toujours visibles</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Afficher l&apos;actuel</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Désactivé</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Une rotation</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Atomes QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Le film « %1 » ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime : piste d&apos;images</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>Le film « %1 » n&apos;est pas écrit : une image ne peut pas être lue.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime : piste des hotspots</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime : écriture du fichier</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>l&apos;en-tête du film dépasse %1 Mio</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>l&apos;en-tête compressé du film ne peut pas être décompressé</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>le fichier se termine à l&apos;intérieur d&apos;un atome avant tout en-tête de film</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>le fichier ne contient aucun en-tête de film</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>le film n&apos;a aucune piste d&apos;objet QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>sa description d&apos;objet est manquante ou illisible</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>son en-tête de film est tronqué</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>il n&apos;a aucune piste d&apos;images</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>sa description d&apos;objet indique une grille de %1 x %2 x %3 images</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n image se trouve après la fin du fichier ; le fichier est tronqué</numerusform>
            <numerusform>%n images se trouvent après la fin du fichier ; le fichier est tronqué</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>sa description d&apos;objet et son minutage donnent %1 x %2 x %3 vues x %4 images, mais sa piste d&apos;images contient %5 images</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Avec la fenêtre</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Sans bordure</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Ajustement exact</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Tout afficher</translation>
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
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
</context>
<context>
    <name>SequencePatternPreview</name>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation>Colonne %1, ligne %2, état %3 :</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Colonne %1, ligne %2 :</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Pour une description détaillée, consultez la &lt;a href=&quot;%1&quot;&gt;page d&apos;aide&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Réinitialiser les paramètres de netteté.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Gain :</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Seuil :</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>niveaux</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>Le fichier %1 n&apos;est pas un fichier de skin : il ne contient pas de skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erreur : %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Erreur : %1
Ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>L&apos;image « %1 » de l&apos;élément « %2 » ne peut pas être lue (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>Le moteur web qui exécute l&apos;aperçu s&apos;est arrêté (code de sortie %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>L&apos;aperçu n&apos;a pas de dossier pour ses fichiers : %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Le script du lecteur n&apos;a pas pu être écrit dans %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Aperçu en direct</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Le skin n&apos;a pas pu être généré : %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>La page d&apos;aperçu n&apos;a pas pu être écrite : %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Panoramique à gauche</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Panoramique à droite</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Incliner vers le haut</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Incliner vers le bas</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Aller à l&apos;URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Ouvrir le panorama suivant</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vue par défaut</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Aller à la vue par défaut</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Aller à la vue</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Basculer en plein écran</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Passer en plein écran</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Définir la position de l&apos;élément</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Modifier la position de l&apos;élément</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Basculer la position de l&apos;élément</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Définir la position relative</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Modifier la position relative</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Définir l&apos;angle de l&apos;élément</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Modifier l&apos;angle de l&apos;élément</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Basculer l&apos;angle de l&apos;élément</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Démarrer la rotation automatique</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Arrêter la rotation automatique</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Basculer la rotation automatique</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Définir l&apos;échelle de l&apos;élément</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Modifier l&apos;échelle de l&apos;élément</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Basculer l&apos;échelle de l&apos;élément</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Définir l&apos;alpha de l&apos;élément</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Modifier l&apos;alpha de l&apos;élément</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Basculer l&apos;alpha de l&apos;élément</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Masquer l&apos;élément</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Afficher l&apos;élément</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Arrêter la vidéo</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Mettre la vidéo en pause</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Avancer la vidéo</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Reculer la vidéo</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Basculer la visibilité de l&apos;élément</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Déclencher un clic</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Définir le texte</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Lire le média</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Arrêter le média</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Mettre le média en pause</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Lire/mettre en pause le média</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Activer le média</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Définir le volume</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Modifier le volume</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Modifier l&apos;état de vue</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Modifier le mode du visualiseur</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Modifier le mode des polygones</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Initialisation du visualiseur</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Clic de souris</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Double-clic de souris</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Enfoncé</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Bouton de souris enfoncé</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Bouton de souris relâché</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Entrée de la souris</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Sortie de la souris</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Survol de la souris</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Chargé</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recharger</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Niveaux chargés</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Recharger les niveaux</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Passer en plein écran</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Quitter le plein écran</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Échelle X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Échelle Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Déplacement X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Déplacement Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Panoramique</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Panoramique nord</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Panoramique)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Inclinaison</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Inclinaison)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Champ de vision</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(Champ de vision)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(Champ de vision)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Souris X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Souris Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Canevas</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Marges</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Conteneur</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Image SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Fichier SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Image externe</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Modèle de hotspot</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Marqueur de nœud</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificateurs</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Grille :</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Haut :</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Gauche :</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Droite :</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Bas :</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID :</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Cet ID est déjà attribué à un autre élément !</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position :</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x :</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Ancre :</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y :</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Mise à l&apos;échelle :</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centre :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible :</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alpha :</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Curseur main :</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID de proxy du hotspot :</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Limiter la sortie :</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Ne pas utiliser en Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Ne pas utiliser en HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Boucle :</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Téléchargement :</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Exporter vers la première image</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal :</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Image :</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Changer l&apos;image</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Changer le fichier SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Fichiers SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Changer l&apos;image SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Fichiers SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Taille : %L1 ko</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Changer...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Masquage :</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Arrière-plan :</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activé :</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Couleur :</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Bordure :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texte :</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alignement :</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Retour à la ligne</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Taille automatique</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barre de défilement</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Évaluer</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Convertir en bouton</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Survol :</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Sélectionné :</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format :</translation>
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
        <translation>JPEG avec alpha</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité :</translation>
    </message>
    <message>
        <source>low</source>
        <translation>faible</translation>
    </message>
    <message>
        <source>high</source>
        <translation>élevée</translation>
    </message>
    <message>
        <source>SWF:</source>
        <translation>SWF :</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Chargement :</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Décharger le SWF lorsqu&apos;il est masqué</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL externe :</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Distorsion 3D :</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Distance 3D :</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Nœud/étiquette de visite :</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Cloner comme normal :</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Cloner comme actif :</translation>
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
        <translation>Sons</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Niveau : %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Déverrouiller dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Verrouiller dans l&apos;éditeur</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Coller l&apos;action</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Coller les actions</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Coller le modificateur</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Coller les modificateurs</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Coller l&apos;élément</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Coller les éléments</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Supprimer toutes les actions</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Supprimer tous les modificateurs</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Fichier de projet %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Ouvrir dans le Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Un niveau de tuiles n&apos;a pas de largeur.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>La taille des tuiles du niveau doit être d&apos;au moins 1 pixel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Les tuiles de « %1 » ne sont pas écrites : l&apos;image ne peut pas être lue. Les tuiles écrites auparavant sont conservées.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>La tuile ne peut pas être encodée.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Impossible d&apos;écrire la tuile « %1 » : %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>Le niveau de tuiles de %1 pixels de large ferait %1 x %2 pixels, plus de %3 Mo de pixels ; choisissez un niveau plus étroit.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Décalage individuel</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Correction d&apos;oscillation</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Image d&apos;ancrage :</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Décalage principal :</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Décalage secondaire :</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Décalage de ligne</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Alpha d&apos;aide :</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Ajouter un son</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Toutes les images du skin n&apos;ont pas pu être écrites.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>Le membre ZIP « %1 » est endommagé (CRC incorrect).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>L&apos;archive compte %1 membres ; une archive ZIP en contient au plus %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>L&apos;archive dépasse 4 Gio, plus que ce qu&apos;une archive ZIP peut contenir.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>L&apos;archive utilise des extensions ZIP64, qui ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>Le répertoire de l&apos;archive ZIP est endommagé.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>Le fichier n&apos;est pas une archive ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>L&apos;archive ZIP est endommagée à l&apos;octet %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>L&apos;archive ZIP est tronquée.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>L&apos;archive ZIP est tronquée : son répertoire est manquant.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>Le membre ZIP « %1 » a un nom non sûr et a été ignoré.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>L&apos;archive ZIP est tronquée dans le membre « %1 ».</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>Le membre ZIP « %1 » utilise la méthode de compression %2, qui n&apos;est pas prise en charge.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>Le membre ZIP « %1 » déclare une taille impossible de %2 octets.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>L&apos;archive ZIP se décompresse en plus de %1 octets ; le membre « %2 » a été ignoré.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>L&apos;archive ZIP se décompresse en plus de %1 octets ; le membre « %2 » n&apos;a pas été décompressé.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>Le membre ZIP « %1 » se décompresse en %2 octets, plus que les %3 autorisés ; il a été ignoré.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>Le nom « %1 » ne peut pas être enregistré dans une archive ZIP : il contient des caractères de contrôle, commence par « / » ou par un lecteur, ou remonte avec « .. ».</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Les données compressées sont endommagées.</translation>
    </message>
</context>
</TS>
