<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwAppVersion</name>
    <message>
        <source>%1bit %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Σφάλμα σύνδεσης</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Δεν υπάρχουν διαθέσιμες ενημερώσεις.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Ενημέρωση λογισμικού</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Υπάρχει νέα έκδοση του %1!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>Το %1 έκδοση %2 είναι πλέον διαθέσιμο.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Σημειώσεις έκδοσης</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Λήψη ενημέρωσης</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Παράλειψη αυτής της έκδοσης</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Υπενθύμιση αργότερα</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Σφάλμα: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwCameraControlCanon</name>
    <message>
        <source>Canon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwCameraImageSaver</name>
    <message>
        <source>Could not write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwCameraPreview</name>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwCameraPropertyWidget</name>
    <message>
        <source>n/a</source>
        <translation type="unfinished"></translation>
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
    <name>BwEditTable</name>
    <message>
        <source>Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete </source>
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
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Writing File</source>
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
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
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
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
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
    <name>BwPtpCameraControl</name>
    <message>
        <source>PTP</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwSafeFile</name>
    <message>
        <source>A safely written file opens for writing only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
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
    <name>CreateElementUndoCommand</name>
    <message>
        <source>%1 %L2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CropParams</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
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
        <source>English</source>
        <comment>Name of the language in it&apos;s language</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation type="unfinished">Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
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
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin-ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>States</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected Hotspots (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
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
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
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
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML (.htm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML (.html)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template Output File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputFlash</name>
    <message>
        <source>Adobe Flash (*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smoothing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash 8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash 9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Ρυθμίσεις</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>QuickTime Output</source>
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
        <source>You need to restart the application to enable the selected language.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation type="unfinished">Δεδομένα χρήστη</translation>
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
        <translation type="unfinished">Παράμετροι προβολής</translation>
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
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;. Is the file write protected?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished">&amp;Νέο</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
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
        <source>Ctrl+Shift+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>200%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Δημιουργία droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Επεξεργασία εικόνας</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Παράμετροι προβολής</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Δεδομένα χρήστη</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Αποθήκευση τιμών στα αρχεία έργου</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Χωρίς δημιουργία εξόδου</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Ερώτηση:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Επιλογές:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Δημιουργία...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Όνομα droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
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
        <source>Help:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished">Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Template:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Path:</source>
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
        <source>Columns:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture:</source>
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
        <source>More Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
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
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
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
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Actions</source>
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
    <message>
        <source>Can not write file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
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
    <name>HotspotModel</name>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skin ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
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
        <source>The page and its files would be larger than %1 MB.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(a value without text)</source>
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
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Δημιουργία νέου έργου.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ά&amp;νοιγμα</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Άνοιγμα έργου.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished">&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation type="unfinished">Δημιουργία νέου έργου.</translation>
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
        <translation type="unfinished">Άνοιγμα έργου.</translation>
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
        <translation type="unfinished">Αρχείο</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation type="unfinished">Αρχείο έργου %1 (*.sfgr)</translation>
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
        <translation type="unfinished">Άνοιγμα αρχείου</translation>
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
        <translation type="unfinished">Παράμετροι προβολής</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Data</source>
        <translation type="unfinished">Δεδομένα χρήστη</translation>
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
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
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
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles/img%c_l%r_%y_%x.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles_$n/img%c_l%r_%y_%x.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles/img_%C/l%L/%00Y_%00X.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiles/img_%c/l_%l/c_%x/tile_%y.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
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
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its object description gives %1 x %2 x %3 x %4 = %5 pictures, but its picture track holds %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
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
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>levels</source>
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
        <translation type="unfinished">Σφάλμα: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Container</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>y:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Border:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Justify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG with Alpha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality:</source>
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
        <source>SWF:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkinTree</name>
    <message>
        <source> (%L1,%L2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Άνοιγμα αρχείου</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Αρχείο έργου %1 (*.sfgr)</translation>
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
    <message>
        <source>The tile level %1 pixels wide is wider than the pictures; it is written %2 pixels wide.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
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
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
