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
    <name>BwDialog</name>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash output is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime VR output is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects that take their pictures from a QuickTime VR movie are not supported yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address: &lt;a href=&quot;http://%1:%2/&quot;&gt;http://%1:%2/&lt;/a&gt;&lt;br&gt;
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation type="unfinished"></translation>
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
        <source>Translation by &lt;a href=&quot;https://www.spinforge.example/translate&quot;&gt;Your Name&lt;/a&gt;.</source>
        <extracomment>Put your name and link here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a detailed description visit the &lt;a href=&quot;%1&quot;&gt;documentation&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the individual images directly to the light table in the main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a detailed description visit the &lt;a href=&quot;%1&quot;&gt;documentation&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hermite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian Blurry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catmull-Rom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mitchell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanczos2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lanczos3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman/Bessel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blackman/sinc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interpolation Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KARVEL Wheelcraft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation type="unfinished">Användardata</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation type="unfinished">Visningsparametrar</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation type="unfinished"></translation>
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
        <source>64bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cocoa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>email:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the skin images into &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poly</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>JavaScriptSkin</name>
    <message>
        <source>There is no skin to generate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a relative folder inside the output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation type="unfinished"></translation>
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
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joystick</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectFlashOutputGroupBox</name>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width: %1, Flash %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectHtmlOutputGroupBox</name>
    <message>
        <source>HTML5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>Not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished">&amp;Ny</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation type="unfinished">Skapa ett nytt projekt.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation type="unfinished">Öppna projekt.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished">Arkiv</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation type="unfinished">%1-projektfil (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished">Öppna fil</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new_project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation type="unfinished">Visningsparametrar</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Data</source>
        <translation type="unfinished">Användardata</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- 64bit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%L1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectQtvrOutputGroupBox</name>
    <message>
        <source>QTVR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image width: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With Window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation type="unfinished">Fel: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation type="unfinished"></translation>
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
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
