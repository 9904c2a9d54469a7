<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <comment>goto url</comment>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <comment>goto next</comment>
        <translation>Giro/Inclinación/Campo de visión:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Giro/Inclinación/Campo de visión:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Desplazamiento X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Desplazamiento X/Y (/Límite X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Escala X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Action Settings</source>
        <translation>Ajustes de la acción</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Acción:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconocido (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
</context>
<context>
    <name>AddGuideWidget</name>
    <message>
        <source>Add Guide.</source>
        <translation>Añadir guía.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Enfocar</translation>
    </message>
    <message>
        <source>Masks</source>
        <translation>Máscaras</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformar</translation>
    </message>
</context>
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Nothing to export: name the project files or folders of pictures after -x.</source>
        <translation>Nada que exportar: indique los archivos de proyecto o las carpetas de imágenes después de -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp y --askud muestran un diálogo, que necesita una pantalla: no se exporta nada.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>Se canceló la exportación de &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>¡El número de imágenes de la carpeta (%L1) no coincide con el número de imágenes del proyecto (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>No se indicó ningún proyecto plantilla (-t &lt;proyecto&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>No se puede cargar el proyecto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>¡Indique una carpeta con imágenes (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>La conversión de películas QuickTime VR no está disponible (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportación por lotes</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>La exportación por lotes informó de estos errores:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; no se crea: se escribiría fuera de la carpeta del proyecto &apos;%2&apos;, en &apos;%3&apos;. Indique --allowoutside para permitirlo.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>La salida &apos;%1&apos; del proyecto &apos;%2&apos; no se crea: no existe ninguna salida de ese tipo.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>No se exporta nada: el proyecto &apos;%1&apos; no tiene salidas.</translation>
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
        <translation>La dirección de actualización debe usar HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>No hay actualizaciones disponibles.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;¡Hay una nueva versión de %1 disponible!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 versión %2 ya está disponible.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas de la versión</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Descargar actualización</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Omitir esta versión</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Recordármelo más tarde</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>No hay ninguna fuente de actualizaciones definida. Introduzca la dirección de la fuente como &quot;url&quot; en la sección [versioncheck] de %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>No se puede leer el archivo.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Genérica</translation>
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
        <translation>No se pudo escribir %1: %2</translation>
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
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Display mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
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
        <translation>baja</translation>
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
        <translation>Fila</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Añadir </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Eliminar </translation>
    </message>
</context>
<context>
    <name>BwFileLineEdit</name>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
</context>
<context>
    <name>BwFlashAS3Object</name>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>No se puede leer la plantilla del reproductor Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Crear salida Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>La salida no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Añadiendo hotspots</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: añadiendo metadatos</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: escribiendo archivos</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Escribiendo archivo</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>El perfil de color de una imagen no se puede usar (%1); la imagen se toma como sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>El perfil de color de la imagen &apos;%1&apos; no se puede usar (%2); la imagen se toma como sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>falta una de sus partes</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>una de sus partes está dos veces</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>no se puede leer</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>solo tiene %1 bytes</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vacío</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>está hecho para píxeles %1, no para píxeles %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>su cabecera indica %1 bytes, pero tiene %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>sus partes están mal numeradas</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>su tabla de etiquetas va más allá de su final</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Transformando la imagen...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Cambiando el tamaño de la imagen...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imágenes (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>delante</translation>
    </message>
    <message>
        <source>right</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>back</source>
        <translation>detrás</translation>
    </message>
    <message>
        <source>left</source>
        <translation>izquierda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>arriba</translation>
    </message>
    <message>
        <source>down</source>
        <translation>abajo</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Cargando %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Guardando %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Error de JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>la imagen tiene más de %1 pasadas progresivas</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>la imagen progresiva (%1 x %2 píxeles) necesitaría %3 MiB para descodificarse, más de los %4 MiB permitidos; guardada como JPEG básico se lee</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Error de PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>No se puede escribir &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>No se puede leer el archivo RAW de la cámara: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Los archivos RAW de cámara no se pueden leer en esta versión</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>No es un documento de Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Documento de Photoshop dañado</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Compresión no compatible en el documento de Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>No se puede leer el documento de Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>No se puede leer el documento de Photoshop: el archivo termina tras %1 de sus %2 bytes</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>mapa de bits</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>escala de grises</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>color indexado</translation>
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
        <translation>multicanal</translation>
    </message>
    <message>
        <source>duotone</source>
        <translation>duotono</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>No se puede leer el documento de Photoshop: no se admite el modo de color %1 con %2 bits por canal</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>No se pudieron leer %1 filas del documento de Photoshop (filas %2 a %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Documento de Photoshop dañado: la longitud de una sección sobrepasa el final del archivo</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>No se puede leer el archivo TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>No se puede escribir el archivo TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>No se pudieron leer %1 filas del archivo TIFF (filas %2 a %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>falló la escritura</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>No volver a avisar</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Exportación HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Archivo HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Error de plantilla: no se puede leer la plantilla &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>La página no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Añadiendo archivos de salida</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>No se puede escribir la página &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Error de plantilla
La plantilla no puede copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>El paquete no puede contener el nombre de archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>El paquete sería mayor de lo que puede contener un archivo de paquete (4 GB, 65534 archivos).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>Se canceló la exportación; no se escribió ningún paquete.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Escribiendo la salida</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>No se puede escribir el archivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>No se puede escribir el paquete &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>La página usa el archivo &apos;%1&apos;, que no se puede leer: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>La salida no se escribe: se escribiría fuera de la carpeta del proyecto &apos;%1&apos;, en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La salida no se escribe: toma su tamaño de la primera imagen, &apos;%1&apos;, que no se puede leer.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La salida no se escribe: sus imágenes proceden de la película QuickTime VR &apos;%1&apos;, que no se puede leer.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>La salida no se escribe: toma su tamaño de la primera imagen de la película &apos;%1&apos;, que no se puede leer.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>La salida no se escribe: sus imágenes serían tan grandes como el rectángulo de recorte, %1 x %2 píxeles, más de lo que puede medir una imagen (como máximo %3 píxeles por lado y %4 megapíxeles, dentro de la memoria de este equipo).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>La salida no se escribe: otra salida del proyecto también escribe &apos;%1&apos;. Dé a cada salida su propio nombre de archivo.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Error de plantilla
La página y sus archivos superarían los %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>La salida no se escribe: toma su tamaño de la primera imagen, &apos;%1&apos;, que no se puede leer: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>No se encontró el archivo de imagen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>No se puede leer el archivo de imagen &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>La imagen de hotspot %1 de la película &apos;%2&apos; está dañada.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>La imagen %1 de la película &apos;%2&apos; está dañada.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>El archivo de imagen &apos;%1&apos; está dañado.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>La imagen vacía de la columna %1, fila %2, estado %3 no se puede publicar: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>La imagen &apos;%1&apos; no se puede publicar: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>No se puede leer el archivo de imagen &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>El patrón de secuencia tarda demasiado en evaluarse; no se asignaron nombres a las imágenes de la cuadrícula.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>El archivo no contiene ningún proyecto: su elemento raíz está vacío.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>La cuadrícula de imágenes de %1 x %2 x %3 x %4 posiciones es demasiado grande; se admiten como máximo %5 posiciones.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>El archivo es demasiado grande para ser un archivo de proyecto.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Error: %1
Línea %2, columna %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>El proyecto no se guarda sobre &apos;%1&apos;: el proyecto se creó a partir de ese archivo.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Cargando miniaturas</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>¡No se puede abrir el archivo de Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>El archivo es demasiado grande para ser un proyecto de Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>La cuadrícula de imágenes de %1 x %2 x %3 posiciones es demasiado grande; se admiten como máximo %4 posiciones.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>El nombre base de las imágenes contiene caracteres de control; no se importó el patrón de secuencia.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>El nombre de archivo de la imagen de la columna %1, fila %2, estado %3 contiene caracteres de control; no se importó.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>No se puede leer la película QuickTime VR &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; no es una película de objeto QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>La película QuickTime VR &apos;%1&apos; está dañada: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>La película QuickTime VR &apos;%1&apos; tiene una cuadrícula de %2 x %3 x %4 x %5 imágenes; se admiten como máximo %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Error al escribir el archivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>No se pudo escribir la imagen de hotspots &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>El proyecto no indica ninguna película QuickTime VR de la que tomar sus imágenes.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>No se puede leer la película QuickTime VR &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>La cuadrícula de imágenes de %1 x %2 x %3 x %4 posiciones tiene un tamaño negativo; las columnas, filas, estados y fotogramas de animación se cuentan desde 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>El archivo no es un proyecto: contiene &lt;%1&gt; donde un proyecto contiene &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>es una imagen en escala de grises; solo se leen imágenes en color (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>sus colores no están guardados como RGB; solo se leen imágenes en color (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>no es un archivo de imagen que el programa lea</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>el archivo está cortado antes de su final</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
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
        <translation>Un archivo escrito de forma segura solo se abre para escritura.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>No se indicó ningún nombre de archivo.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 no es un archivo normal.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>El archivo no estaba abierto para escritura.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Solo %1 de %2 bytes llegaron al disco.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>La carpeta %1 no existe y no se puede crear en %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>El script necesita más de %1 MB de memoria.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>El script se ejecutó durante más de %1 segundos.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>El nombre de un ajuste debe tener entre 1 y %1 caracteres.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>El ajuste &apos;%1&apos; ocupa más de %2 bytes; no se guarda.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Un script de plataforma giratoria puede guardar como máximo %1 ajustes; &apos;%2&apos; no se guarda.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(una excepción sin texto)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Quick Shoot</source>
        <translation>Disparo rápido</translation>
    </message>
    <message>
        <source>Capturing Image (%1/%2)</source>
        <translation>Capturando imagen (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Descargando imagen (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Pausa de captura</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Moviendo (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Pausa de movimiento</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrumpido</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>El archivo de imagen &apos;%1&apos; no se toma: %2</translation>
    </message>
</context>
<context>
    <name>BwUrlOpener</name>
    <message>
        <source>Web Browser</source>
        <translation>Navegador web</translation>
    </message>
    <message>
        <source>The web browser could not be started for %1.
%2</source>
        <translation>No se pudo iniciar el navegador web para %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>El programa invocado terminó con el código %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Cámara USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Directorios:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Archivos HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Imágenes:</translation>
    </message>
</context>
<context>
    <name>BwWebServerDialog</name>
    <message>
        <source>Integrated Web Server</source>
        <translation>Servidor web integrado</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Reiniciar servidor</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Límite de velocidad:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Error del servidor web: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Dirección: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>La exportación lee este archivo (una imagen de origen, el archivo de proyecto, una máscara, el skin o la plantilla); no se sobrescribe.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Está fuera de la carpeta elegida para la salida (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>No se puede crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementos anidados a demasiada profundidad</translation>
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
        <translation>Activar</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Restablecer recorte.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientación</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Girar imágenes:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Tomar un color de fondo de la imagen.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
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
        <translation>Español</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Traducción de Your Name.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Aviso: ¡debe ajustar el recorte o usar el &lt;a href=&apos;autocrop&apos;&gt;recorte automático&lt;/a&gt; para eliminar el fondo!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Aviso: es posible que la corrección de bamboleo no logre resultados precisos. Para obtener mejores resultados, ajuste los parámetros de corrección de bamboleo o &lt;a href=&apos;anchorimage&apos;&gt;¡elija otra imagen de anclaje!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajustar a la ventana</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100 %</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Mostrar reglas</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de visualización</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>&amp;Recortar</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Recortar la imagen.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Niveles</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Ajustar niveles.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>&amp;Enfocar</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Enfocar la imagen.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Máscara</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Dibujar máscaras.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformar</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Transformar las imágenes.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Columna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Fila: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de visualización:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Parámetros de recorte</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Parámetros de niveles</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Parámetros de enfoque</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Parámetros de máscara</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Parámetros de transformación</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Cambiar recorte</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Cambiar orientación</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Cambiar color de fondo</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Cambiar niveles</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Cambiar temperatura/matiz</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Cambiar enfoque</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Cambiar parámetro de máscara</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Cambiar color de máscara</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Modificar bordes de máscara</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Crear polígono de máscara</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Eliminar polígono de máscara</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Modificar polígono de máscara</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Copiar máscara a columnas</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Copiar máscara a filas</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Copiar máscara a estados</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Cambiar transformación individual</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Cambiar transformación de corrección de bamboleo</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Cambiar imagen de anclaje de corrección de bamboleo</translation>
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
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Calidad de imagen:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Factor de compresión (solo para JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Directorio de imágenes:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Seleccionar directorio de imágenes</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Crear proyecto:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nombre del proyecto:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Abrir el proyecto nuevo después de exportar:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Guardar formato como predeterminado</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>El directorio de imágenes contiene las imágenes de origen; elija otro.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; es una de las imágenes de origen; elija otro directorio de imágenes u otro patrón.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>El patrón asigna el nombre &apos;%1&apos; a más de una imagen.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Elija un directorio de imágenes.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>La conversión se ha detenido.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>No se puede escribir &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspots de punto &amp;&amp; polígono</translation>
    </message>
    <message>
        <source>Area Hotspots</source>
        <translation>Hotspots de área</translation>
    </message>
    <message>
        <source>Hotspot List</source>
        <translation>Lista de hotspots</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Add hotspot:</source>
        <translation>Añadir hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Añadir hotspot de punto (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Añadir hotspot de polígono (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Mostrar sugerencias:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>columnas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>filas</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Columna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Fila: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Estado: </translation>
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
        <translation>ID de skin:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Reutilizar en todas las columnas</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Reutilizar en todas las filas</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Reutilizar para el estado</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Delete hotspot</source>
        <translation>Eliminar hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Reutilizar hotspots:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>States</source>
        <translation>Estados</translation>
    </message>
    <message>
        <source>Hotspot</source>
        <translation>Hotspot</translation>
    </message>
    <message>
        <source>Add new Hotspot.</source>
        <translation>Añadir un hotspot nuevo.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Eliminar hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Herramienta:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Dibujar rectángulo.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Dibujar rectángulo redondeado.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Dibujar elipse.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Dibujar polígono.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Borrar</translation>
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
        <translation>Eliminar los hotspots seleccionados (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>La imagen no tiene nombre de archivo, por lo que no se puede escribir su imagen de hotspots.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Editor de hotspots</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Los 255 hotspots de área están en uso.</translation>
    </message>
    <message>
        <source>Hotspot %1</source>
        <translation>Hotspot %1</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Estado %L1</translation>
    </message>
    <message>
        <source>Row %L1</source>
        <translation>Fila %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Columna %L1</translation>
    </message>
    <message>
        <source>all</source>
        <translation>todos</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>The hotspot id must be unique and not empty!</source>
        <translation>¡El ID del hotspot debe ser único y no puede estar vacío!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Eliminar hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Eliminar hotspot(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot de punto: haga doble clic en la imagen para colocarlo. Hotspot de polígono: haga doble clic para empezarlo, haga clic para añadir vértices y haga clic con el botón derecho para terminarlo.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>¿Guardar los cambios de los hotspots en el proyecto?</translation>
    </message>
</context>
<context>
    <name>DialogObjectInput</name>
    <message>
        <source>Input:</source>
        <translation>Entrada:</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Open Light Table</source>
        <translation>Abrir mesa de luz</translation>
    </message>
    <message>
        <source>File Location:</source>
        <translation>Ubicación del archivo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Ruta:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Configuración de la secuencia</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Patrón de prueba</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Archivo QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Ruta base</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Archivo QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Película de objeto QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>¡Se encontraron todos los archivos!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>¡No se encontró el archivo &apos;%1&apos;!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Añada las imágenes individuales en la ventana Mesa de luz.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Tamaño de imagen:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Imágenes de entrada:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Imágenes de reserva:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Mesa de luz (solo lectura)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Mesa de luz</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Cambiar tamaño de cuadrícula</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Una cuadrícula de %1 x %2 x %3 imágenes es demasiado grande.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importar imágenes</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Archivo de salida:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Archivo de salida</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Abrir skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin de Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Anchura de imagen:</translation>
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
        <translation>Anchura de ventana</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Altura de ventana</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Mantener proporciones</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Activar zoom</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Predeterminado:</translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation>Máximo:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Move:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Modo de movimiento automático</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Reproducción automática</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidad:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Retardo:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Cuadro de texto de hotspots</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspots de polígono</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Modo de vista:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Color de fondo:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Color del borde:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Skin:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Archivo...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Rueda del ratón:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Activar archivo HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Parámetros de plantilla</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Salida de plantilla</translation>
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
        <translation>Archivo de salida de la plantilla</translation>
    </message>
    <message>
        <source>Any (*.*)</source>
        <translation>Todos (*.*)</translation>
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
        <translation>Suavizado:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirresolución</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Salida Flash</translation>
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
        <translation>Ajustes de imagen</translation>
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
        <translation>Calidad de imagen:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Imágenes vacías:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Repetir la imagen anterior</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Tamaño de la ventana de imagen:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Velocidad de fotogramas:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Escalado del escenario:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Escalado de imagen:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Skin/Controlador</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Controlador externo:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anclaje:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carga</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>activado</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Texto de carga:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Barra de carga:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Relleno:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Imagen de carga:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Descarga/Vista previa</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sepia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Calidad de vista previa:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolución:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inercia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Ratón:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Desactivar en el navegador</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Teclado:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Seguridad local:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Permitir acceso a la red</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Permitir el acceso a archivos locales o a la red si el SWF se carga localmente.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Añadir elemento &apos;Pantalla completa&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Texto del enlace:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Carga (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Imagen de precarga</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Archivo de configuración de %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirresolución</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Salida HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Ajustes de imagen</translation>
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
        <translation>Calidad de imagen:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Ruta de salida de imágenes:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Directorio para las imágenes del objeto</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Precarga:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>precargar todas las imágenes</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Tamaño de la ventana de imagen:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Escalado de imagen:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato de imagen:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Convertir SVG a PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Directorio para las imágenes del skin</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidad:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimiento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inercia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Ratón:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Doble clic:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Teclado:</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputQtvr</name>
    <message>
        <source>Image Settings</source>
        <translation>Ajustes de imagen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Tamaño de ventana:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Estado %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Estado con botón pulsado:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Película QuickTime VR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Salida QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Calidad de imagen:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Servidor web</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Imágenes/Editor de skins</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Ajustes generales</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmar sobrescritura</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Crear después de definir los parámetros</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Guardar archivos TIFF comprimidos</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Actualizaciones:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Buscar actualizaciones cada 7 días</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Incluir versiones beta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Barra de herramientas:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Ocultar la barra de herramientas de archivo</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Mostrar mensajes de depuración en la ventana de registro</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Restablecer avisos</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Diálogos de aviso:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Elegir...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Directorios</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Directorio de skins:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Seleccionar el directorio de skins predeterminado</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Directorio de controladores:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Seleccionar el directorio de controladores predeterminado</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Directorio de plantillas:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Seleccionar el directorio de plantillas predeterminado</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Directorio de plataformas giratorias:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Seleccionar el directorio de plataformas giratorias predeterminado</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Carpeta predeterminada:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Sufijo de archivo:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Ajustes del servidor web integrado</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Abrir salida HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Usar el servidor web integrado</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Acceso a la red:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Solo host local</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Si se selecciona, el servidor web solo escucha en la dirección localhost.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>auto</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Images/Skin Editor Settings</source>
        <translation>Ajustes de imágenes/editor de skins</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triángulo</translation>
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
        <translation>Gaussiano suave</translation>
    </message>
    <message>
        <source>Gaussian Sharp</source>
        <translation>Gaussiano nítido</translation>
    </message>
    <message>
        <source>Quadardic</source>
        <translation>Cuadrático</translation>
    </message>
    <message>
        <source>Cubic</source>
        <translation>Cúbico</translation>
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
        <translation>Filtro de interpolación:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Un valor más alto ofrece mejor calidad en las ventanas de vista previa, pero también necesita más memoria principal.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Tamaño de la imagen de vista previa:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Editor de skins:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Recordar los paneles de propiedades abiertos</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Debe reiniciar la aplicación para activar el idioma seleccionado.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Al cerrar:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Salir al cerrar la última ventana</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Datos de usuario</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Copyright:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Información:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentario:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Control</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>wrap</source>
        <translation>continuo</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>invertido</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Intercambiar:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horizontal/vertical</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vista predeterminada</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Columna:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Restablecer la vista predeterminada</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Ir a la vista predeterminada</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Establecer</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Usar la vista actual como vista predeterminada</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parámetros de visualización</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Vista predeterminada</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>¿Desea guardar la vista actual como vista predeterminada de la película de objeto?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Editor de skins</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árbol</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Cortar acción</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Cortar acciones</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Cortar modificador</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Cortar modificadores</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Cortar elementos</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Cortar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Crear elemento de texto al pegar</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Pegar acciones</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Pegar acción</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Pegar modificadores</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Pegar modificador</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Pegar elementos</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Pegar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Crear rectángulo</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Crear elemento de texto</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Crear elemento externo</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Crear plantilla de hotspot</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Crear elemento marcador</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Crear contenedor</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Importar imágenes nuevas</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Crear elemento de imagen</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Crear elementos de imagen</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Importar botones nuevos</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Crear botón</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Crear botones</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Crear elemento SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Crear elementos SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Importar SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Crear elemento Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Crear elementos Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Archivos SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Archivos SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Añadir barra de carga predeterminada</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Cargando...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Desbloquear en el editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Bloquear en el editor</translation>
    </message>
    <message>
        <source>Move Element &quot;%1&quot;</source>
        <translation>Mover elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Move Elements</source>
        <translation>Mover elementos</translation>
    </message>
    <message>
        <source>Resize Elements</source>
        <translation>Cambiar tamaño de elementos</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Cambiar tamaño del elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Eliminar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Eliminar elementos</translation>
    </message>
    <message>
        <source>Rearrange Element &quot;%1&quot;</source>
        <translation>Reordenar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Rearrange Elements</source>
        <translation>Reordenar elementos</translation>
    </message>
    <message>
        <source>Modify Element &quot;%1&quot;</source>
        <translation>Modificar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Modify Elements</source>
        <translation>Modificar elementos</translation>
    </message>
    <message>
        <source>Convert Image &quot;%1&quot; to Button</source>
        <translation>Convertir imagen &quot;%1&quot; en botón</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Convertir imágenes en botones</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Alinear elementos</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Distribuir elementos</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Eliminar todos los modificadores</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Eliminar todas las acciones</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Crear acción</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Modificar acción</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Reordenar acción</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Eliminar acción</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Crear modificador</translation>
    </message>
    <message>
        <source>Modify Modifier</source>
        <translation>Modificar modificador</translation>
    </message>
    <message>
        <source>Rearrange Modifier</source>
        <translation>Reordenar modificador</translation>
    </message>
    <message>
        <source>Delete Modifier</source>
        <translation>Eliminar modificador</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Modificar sonido</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Eliminar sonido</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Modificar ajustes del skin</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Skin de Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Editor de skins: cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>¿Guardar los cambios del skin?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Abrir skin</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Este archivo de skin se creó con una versión más reciente de Skyloom.
Es posible que algunas funciones no funcionen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Guardar skin</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Añadir sonido MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Sonido MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Añadir sonidos</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Añadir sonido</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Crear elemento SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>No hay plantilla de marcador</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>¡Debe definir una plantilla de marcador con el ID de elemento &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Crear marcador a partir de un nodo del recorrido</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Seleccionar</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Cursor de selección.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;ontenedor</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Dibujar contenedor.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rectángulo</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Dibujar rectángulo.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Dibujar campo de texto.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagen</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Añadir imagen.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Botón</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Añadir botón.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Añadir gráficos vectoriales escalables.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Añadir elemento Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Externo</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Añadir imagen externa o SWF.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Añadir plantilla de hotspot.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Bordes superiores</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Centros verticales</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Bordes inferiores</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Bordes izquierdos</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Centros horizontales</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Bordes derechos</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Ratón encima</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>E&amp;lements</source>
        <translation>E&amp;lementos</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Crear un skin nuevo.</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Import Skin...</source>
        <translation>Importar skin...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Exportar skin como...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Cortar el contenido de la selección actual al portapapeles.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Copy the current selection&apos;s contents to the clipboard.</source>
        <translation>Copiar el contenido de la selección actual al portapapeles.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Pegar el contenido del portapapeles en la selección actual.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Bloquear/desbloquear los elementos seleccionados en el editor.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Deseleccionar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar a la cuadrícula</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Ajustar a las guías</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Volver a acoplar la vista de árbol</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Desacoplar la vista de árbol</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Volver a acoplar la vista de propiedades</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Desacoplar la vista de propiedades</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Vista de árbol compacta</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Propiedades en modo individual</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Mostrar acciones</translation>
    </message>
    <message>
        <source>Show Modifiers</source>
        <translation>Mostrar modificadores</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en directo</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Añadir sonido...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Añadir la barra de carga predeterminada al skin actual.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Tree View</source>
        <translation>Vista de árbol</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Vista de propiedades</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Cerrar el editor de skins.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Error al escribir el archivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>El skin se abre sin las partes que no se pueden leer.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Crear droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Procesamiento de imagen</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parámetros de visualización</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Datos de usuario</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Guardar valores en los archivos de proyecto</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>No generar salida</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Traer Spinforge al primer plano</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Ventana emergente:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Crear...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nombre del droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>¡El droplet &apos;%1&apos; ya existe! Elija otro nombre.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>¡Error al crear el droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Ayuda:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Web:</source>
        <translation>Web:</translation>
    </message>
    <message>
        <source>email:</source>
        <translation>Correo electrónico:</translation>
    </message>
</context>
<context>
    <name>DlgObjectControl</name>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Plataforma giratoria</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Control de cámara/plataforma giratoria</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>&amp;Capturar</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Hacer una toma de prueba.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Alternar &amp;visión en directo</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Activar/desactivar la visión en directo.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Repetir toma</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Repetir la toma de la imagen actual.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Columna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Fila: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Girar imágenes:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de visualización:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Altas luces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Desacoplar vista previa</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Desacoplar la visión en directo en una ventana flotante.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Conectar cámara</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Conectar plataforma giratoria</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Cámara:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Plataforma giratoria:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Editar datos de usuario</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Archivo de proyecto:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Proyecto nuevo</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Carpetas numeradas</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Elige automáticamente un nombre de carpeta.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Plantilla:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Ruta de imágenes</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Ruta de imágenes:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Filas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Columnas:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensiones:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Fila:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Más opciones</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparador</translation>
    </message>
    <message>
        <source>USB/PTP</source>
        <translation>USB/PTP</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Trigger:</source>
        <translation>Disparador:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Retardo antes del disparo:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Retardo después del disparo:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Origen de las imágenes</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Carpeta vigilada</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Carpeta vigilada:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Carpeta vigilada para las imágenes de entrada</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Enlazar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Storage:</source>
        <translation>Almacenamiento:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Disparar a la RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Intercalado</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Renombrar archivos de imagen:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Patrón:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Origen de las imágenes:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Ajustes de la cámara</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Programa de exposición:</translation>
    </message>
    <message>
        <source>F-Number:</source>
        <translation>Número f:</translation>
    </message>
    <message>
        <source>Shutter:</source>
        <translation>Obturador:</translation>
    </message>
    <message>
        <source>ISO:</source>
        <translation>ISO:</translation>
    </message>
    <message>
        <source>White Balance:</source>
        <translation>Balance de blancos:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato de imagen:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compresión:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Configuración de la plataforma</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Desacoplar el control de la plataforma en una ventana flotante.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Control de la plataforma</translation>
    </message>
    <message>
        <source>Start Capture</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Start Quick Shoot</source>
        <translation>Iniciar disparo rápido</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Paso a paso</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Interrumpir captura</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Tamaño de imagen:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Volver a acoplar vista previa</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Acoplar la visión en directo a la ventana principal.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Acoplar el control de la plataforma a la ventana principal.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;predeterminado&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>También puede usar campos de datos de usuario como title o author (todo en minúsculas).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Menos opciones</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>¡No hay ninguna cámara conectada!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>¡No hay ninguna plataforma giratoria conectada!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Elija primero la ruta de imágenes.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>En el modo de disparo rápido, la cámara se dispara desde la plataforma giratoria.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>¡Asegúrese de que existe una conexión de disparo entre la plataforma y la cámara!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Desconectar cámara</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Desconectar plataforma giratoria</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>No se encontró ninguna cámara. Conecte una cámara por USB y enciéndala.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Guía</translation>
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
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Reflejado</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
</context>
<context>
    <name>EditTable</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Eliminar todos los modificadores</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Eliminar todas las acciones</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>La salida no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>No se puede codificar la imagen de hotspots &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>No se puede cargar el skin &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>La salida no se escribe: el skin &apos;%1&apos; no se puede leer completo.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>No se puede leer el archivo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>No se puede escribir el archivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>Las imágenes no tienen tamaño: el rectángulo de recorte está vacío.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>La ventana del reproductor no tiene tamaño.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Las imágenes publicadas no tendrían tamaño.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>La salida no se escribe: su ventana del reproductor de %1 x %2 píxeles es demasiado grande. Las imágenes se crean al tamaño de la ventana y un lado puede tener como máximo %3 píxeles.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>La salida no se escribe: el ancho de su ventana del reproductor, &quot;%1&quot;, no es un número entero de píxeles de 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>La salida no se escribe: el alto de su ventana del reproductor, &quot;%1&quot;, no es un número entero de píxeles de 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>La salida no se escribe: sus imágenes tendrían %1 x %2 píxeles; un lado puede tener como máximo %3 píxeles.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>Se canceló la exportación.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Añadiendo imágenes</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Teselas de imagen</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>La película no se escribe: no se puede leer una imagen.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>No se pueden escribir las imágenes de la película: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>El texto del skin &quot;%1&quot; se detuvo: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>No se encontró el skin</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>No se puede abrir el skin &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Añadiendo imágenes</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Crear salida Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>La salida no tiene nombre de archivo.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>No se puede leer la plantilla del reproductor Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>Las imágenes publicadas no tendrían tamaño.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Escribiendo archivo</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>No se puede crear una parte de la película.</translation>
    </message>
</context>
<context>
    <name>GuideUnit</name>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Exportación de imágenes</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Exportación de hotspots</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Un patrón de secuencia es una expresión de script que se evalúa una vez para cada casilla de la cuadrícula; su valor es el nombre de archivo de la imagen de esa casilla, relativo a la carpeta de entrada. En cada evaluación se definen estos nombres:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>la posición de la casilla, cada una contada desde 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>el tamaño de la cuadrícula</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; rellenado por la izquierda con &lt;code&gt;fill&lt;/code&gt; (un espacio si se omite) hasta &lt;code&gt;width&lt;/code&gt; caracteres; &lt;code&gt;fill&lt;/code&gt; es la misma función</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>lo mismo, rellenado por la derecha</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>los metadatos del proyecto, cuando se conocen</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Ejemplos para una cuadrícula de 36 columnas y 2 filas:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Columna %1, fila %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patrón</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>La ventana Entrada muestra, mientras escribe, los nombres que el patrón da para la primera y la última casilla. Un patrón que tarda demasiado o no da ningún texto muestra un texto de error en lugar de un nombre.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>es</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Un proyecto ordena las fotografías de un objeto en una cuadrícula: las columnas son las posiciones alrededor del objeto, las filas las elevaciones y los estados variantes del objeto. Todo lo demás de la película (procesamiento, parámetros de visualización, metadatos, hotspots y salidas) se guarda en el archivo de proyecto (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Patrones de secuencia</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Cómo se cuentan las posiciones</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Dibujar máscaras y hotspots</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Búsqueda de actualizaciones</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>La ventana Entrada elige de dónde vienen las imágenes:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Imágenes individuales&lt;/b&gt;: las imágenes se añaden y se ordenan en la ventana Mesa de luz (Entrada › Abrir mesa de luz o el botón Mesa de luz de la ventana principal).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Secuencia de imágenes&lt;/b&gt;: las imágenes de una carpeta cuyos nombres de archivo siguen un patrón; cada casilla de la cuadrícula recibe el nombre que el patrón le da.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Las columnas, filas y estados se cuentan desde 0 allí donde se muestra una posición: en la vista previa del patrón de la ventana Entrada, en las descripciones emergentes de la mesa de luz y en su lista de estados.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Los polígonos de máscara (Procesamiento de imagen, Máscaras) y los polígonos y puntos de hotspot (Editor de hotspots) empiezan con un &lt;b&gt;doble clic&lt;/b&gt; en la imagen. Los demás vértices de un polígono siguen con clics simples; un clic derecho lo termina.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Ayuda › Buscar actualizaciones lee un canal de actualizaciones (una dirección HTTPS). No hay ningún canal definido de forma predeterminada, así que no se busca nada por sí solo. Para usar uno, escriba su dirección como &lt;code&gt;url&lt;/code&gt; en la sección &lt;code&gt;[versioncheck]&lt;/code&gt; del archivo de configuración del programa, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>la dirección HTTPS del canal</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Sin ventana, el programa crea las salidas de un archivo de proyecto o de una carpeta de imágenes volcada en un proyecto plantilla:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>carpeta-de-imágenes</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opción</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>mostrar primero el diálogo de procesamiento de imagen, de parámetros de visualización o de datos de usuario</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>escribir el archivo de proyecto en la carpeta de imágenes</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>no crear ninguna salida</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>permitir escribir salidas fuera de la carpeta del proyecto; sin esta opción, tal salida se rechaza</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>registrar en spinforge.log en la carpeta actual</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Una exportación nunca reemplaza un archivo que lee el proyecto (sus imágenes, el archivo de proyecto, las máscaras de hotspots, el skin o la plantilla de página).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Exportación por lotes</translation>
    </message>
</context>
<context>
    <name>HotspotItemType</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Poly</source>
        <translation>Polígono</translation>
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
        <translation>ID de skin</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Polygon</source>
        <translation>Polígono</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
</context>
<context>
    <name>HotspotStorage</name>
    <message>
        <source>The hotspot picture &apos;%1&apos; could not be read. It is kept as it is unless you paint on this picture.</source>
        <translation>No se pudo leer la imagen de hotspots &apos;%1&apos;. Se conserva tal cual, a menos que pinte sobre esta imagen.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>La imagen de hotspots &apos;%1&apos; mide %2 x %3 píxeles y la imagen %4 x %5. Se muestra la parte que se superpone; el archivo se conserva tal cual, a menos que pinte sobre esta imagen.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>El nombre de archivo &apos;%1&apos; sale de la carpeta de salida.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>La página y sus archivos superarían los %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Una imagen de vista previa de %1 x %2 píxeles es demasiado grande: ningún lado puede superar los %3 píxeles.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(un valor sin texto)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>La plantilla crearía más de %1 archivos.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>La plantilla añadiría más de %1 archivos.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Color de fondo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Pantalla completa sin bordes</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Reproductor Flash de reserva</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Película de objeto Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Objeto Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Preferir Flash si está disponible</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Mostrar tabla de datos de usuario</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Incluir tabla de datos de usuario</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Color del borde de la tabla</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Color del texto de la tabla</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Color de fondo de la tabla</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML incrustado</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Crear manifiesto de caché HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Opciones avanzadas:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Activar interfaz JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Paquete Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Todos los archivos de la salida en un solo archivo de paquete, para el servidor web integrado y para compartir.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Mostrar controlador de QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Usar DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>El sonido se reproduce en el reproductor de audio propio de la página.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Incrustar archivo de sonido</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Título del sonido</translation>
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
        <translation>No hay ningún skin que generar.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>No se pudieron escribir estos archivos del skin: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>La carpeta de imágenes del skin &quot;%1&quot; debe ser una carpeta relativa al script del skin.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Restablecer niveles.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Temp:</source>
        <translation>Temp.:</translation>
    </message>
    <message>
        <source>Tint:</source>
        <translation>Matiz:</translation>
    </message>
    <message>
        <source>Pick a neutral color.</source>
        <translation>Tomar un color neutro.</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Exporting %1</source>
        <translation>Exportando %1</translation>
    </message>
    <message>
        <source>Image Processing %1</source>
        <translation>Procesamiento de imagen %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Parámetros de visualización %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Datos de usuario %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Crear un proyecto nuevo.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Abrir proyecto.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Tomar un color de máscara de la imagen.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Desvanecer:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Máscara desde el borde</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Abajo</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Polígono activo</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Reutilizar en todas las columnas</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Reutilizar en todas las filas</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Reutilizar en todos los estados</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Copiar la máscara a todas las columnas.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Copiar la máscara a todas las filas.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Copiar la máscara a todos los estados.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Se creará una copia de la máscara en cada columna.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Se creará una copia de la máscara en cada fila.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Se creará una copia de la máscara en cada estado.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Copiar máscara</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>¿Está seguro?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Haga doble clic en la imagen para empezar un polígono, haga clic para añadir vértices y haga clic con el botón derecho para terminarlo.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Ajustes del modificador</translation>
    </message>
    <message>
        <source>Modifier</source>
        <translation>Modificador</translation>
    </message>
    <message>
        <source>Target:</source>
        <translation>Destino:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Factor:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Desplazamiento:</translation>
    </message>
</context>
<context>
    <name>ModifiersTable</name>
    <message>
        <source>Modifier</source>
        <translation>Modificador</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Desplazamiento</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Repetir toma</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>¡No es posible repetir la toma!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Mostrar en la ventana de vista previa</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Arrastrar/Desplazar</translation>
    </message>
    <message>
        <source>Absolute</source>
        <translation>Absoluto</translation>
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
        <translation>Anchura de imagen: %1, Flash %2</translation>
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
        <translation>Anchura de imagen: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Imágenes individuales</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Tira de imágenes</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Secuencia de imágenes</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Archivo: %1
Tamaño: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Columna %1, fila %2, estado %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Invertir orden</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Ordenar por nombre de archivo</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Mover imágenes</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Buscando imágenes</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Añadiendo imágenes</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Añadir imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n archivo no es una imagen y se omitió:
%1</numerusform>
            <numerusform>%n archivos no son imágenes y se omitieron:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Mesa de luz</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) could not be read and are shown as placeholders:
%1</source>
        <translation>
            <numerusform>%n imagen no se pudo leer y se muestra como marcador de posición:
%1</numerusform>
            <numerusform>%n imágenes no se pudieron leer y se muestran como marcadores de posición:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Quitar imágenes</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Crear un proyecto nuevo.</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Abrir proyecto.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Guardar el proyecto.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Guardar el proyecto con otro nombre.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Guardar como predeterminado</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Guardar los ajustes actuales como predeterminados.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Restablecer predeterminados</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Restablecer los ajustes predeterminados actuales a los ajustes predeterminados del sistema.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Guardar como droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Guardar como droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Guardar como plantilla...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Ajustes...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Acerca de %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>A&amp;yuda en línea</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Editor de skins...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Iniciar el editor de skins.</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Integrated Web Server...</source>
        <translation>Servidor web integrado...</translation>
    </message>
    <message>
        <source>Show integrated web server window.</source>
        <translation>Mostrar la ventana del servidor web integrado.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Control de cámara/plataforma giratoria...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Mostrar la ventana de control de la cámara y la plataforma giratoria.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Archivos recientes</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Nuevo a partir de plantilla</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Actualizando proyecto</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Archivo de proyecto de %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Archivo de proyecto de Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Borrar menú</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>proyecto_nuevo</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Guardar archivo de proyecto de %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Cambios sin guardar</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>¿Guardar los cambios?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Restablecer ajustes predeterminados</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>¿Realmente desea restablecer sus ajustes predeterminados a los ajustes predeterminados del sistema?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Guardar como plantilla</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nombre de la plantilla</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>El nombre de una plantilla no puede contener &quot;/&quot; ni empezar por &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>El proyecto debe guardarse antes de exportar el primer archivo.
El directorio del proyecto se usa como base para todos los archivos exportados.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Crear todo</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>¡Se volverán a crear y se sobrescribirán todos los archivos de salida! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Creando el archivo %1</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Capture Input</source>
        <translation>Capturar entrada</translation>
    </message>
    <message>
        <source>Select Input</source>
        <translation>Seleccionar entrada</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Seleccionar el formato de entrada y las imágenes.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Mesa de luz</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Abrir la mesa de luz para añadir y reordenar imágenes.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Procesar imágenes</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Recortar y retocar las imágenes.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Convertir las imágenes y crear un proyecto nuevo.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parámetros de visualización</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Cambiar los parámetros de visualización y la vista predeterminada.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Datos de usuario</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Cambiar los campos de datos de usuario (información añadida al archivo de salida).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Cambiar/añadir hotspots.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Nuevo formato de salida:</translation>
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
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Añadir un formato de salida nuevo.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Abrir después de crear</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Crear todos los archivos de salida.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Columna inicial</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Fila inicial</translation>
    </message>
    <message>
        <source>Start State</source>
        <translation>Estado inicial</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspots definidos</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Archivo de proyecto</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamaño de imagen</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 columnas, %L2 filas</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Abrir el control de la cámara y la plataforma giratoria.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Cerrar la ventana de este proyecto.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Cerrar todas las ventanas y salir.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ayuda en línea</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>No se pudo escribir la página de ayuda en la carpeta de datos del programa.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>No se puede cargar el proyecto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Crear salida</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>La salida se escribe fuera de la carpeta del proyecto &apos;%1&apos;, en:
%2

Los archivos de allí con los nombres de la salida se reemplazan. ¿Escribir allí?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>No se puede abrir &apos;%1&apos;: no existe ese archivo ni esa carpeta.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Se encontró %n problema. Los primeros %1:</numerusform>
            <numerusform>Se encontraron %n problemas. Los primeros %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>Las salidas de un tipo que este programa no conoce se conservan en el archivo del proyecto, pero no se muestran ni se crean: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parámetros</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Crear archivo de salida</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Abrir archivo de salida</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Quitar formato de salida</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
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
        <translation>Archivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>¿Crear ahora el archivo de salida &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>El proyecto debe guardarse antes de exportar el primer archivo.
El directorio del proyecto se usa como base para todos los archivos exportados.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Crear salida</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>¡Se volverá a crear y se sobrescribirá el archivo &apos;%1&apos;! ¿Desea continuar?</translation>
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
        <translation>Anchura de imagen: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Ajustes básicos</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Tamaño de tesela del nivel:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nombre de archivo:</translation>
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
        <translation>Generar archivos</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Superposición:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Superposición de 1 píxel</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Añadir una superposición de un píxel a las teselas para evitar costuras visibles.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Memoria de imágenes sin procesar:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Memoria de mapas de bits:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Tamaño de la cola de descarga:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Tamaño de la cola de decodificación:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Niveles</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Anchura</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Incrustar</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Cargar al inicio</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Decodificar al inicio</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Almacenar en caché al inicio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Añadir un nivel nuevo.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Quitar nivel.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Añadir niveles</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>¿Añadir niveles automáticamente?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>No hay imagen compuesta. ¡Guarde con &apos;Maximizar compatibilidad&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Siempre ocultos</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Siempre visibles</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Mostrar actual</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desactivado</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Ping-pong</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Girar una vez</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Átomos de QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>No se puede escribir la película &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: pista de imágenes</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>La película &apos;%1&apos; no se escribe: no se puede leer una imagen.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: pista de hotspots</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: escribiendo archivo</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>la cabecera de la película supera los %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>no se puede descomprimir la cabecera comprimida de la película</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>el archivo termina dentro de un átomo antes de cualquier cabecera de película</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>el archivo no contiene ninguna cabecera de película</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>la película no tiene pistas de objeto QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>su descripción de objeto falta o no se puede leer</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>su cabecera de película está truncada</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>no tiene pista de imágenes</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>su descripción de objeto indica una cuadrícula de %1 x %2 x %3 imágenes</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n imagen está más allá del final del archivo; el archivo está truncado</numerusform>
            <numerusform>%n imágenes están más allá del final del archivo; el archivo está truncado</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>su descripción de objeto y su temporización indican %1 x %2 x %3 vistas x %4 fotogramas, pero su pista de imágenes contiene %5 imágenes</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Con la ventana</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Sin borde</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Ajuste exacto</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar todo</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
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
        <translation>Columna %1, fila %2, estado %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Columna %1, fila %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Para una descripción detallada, consulte la &lt;a href=&quot;%1&quot;&gt;página de ayuda&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Restablecer parámetros de enfoque.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>píxeles</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Umbral:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>niveles</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>El archivo %1 no es un archivo de skin: no contiene skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Error: %1
Línea %2, columna %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>No se puede leer la imagen &quot;%1&quot; del elemento &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>El motor web que ejecuta la vista previa se detuvo (código de salida %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>La vista previa no tiene carpeta para sus archivos: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>No se pudo escribir el script del reproductor en %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Vista previa en directo</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>No se pudo generar el skin: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>No se pudo escribir la página de vista previa: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Inclinar hacia arriba</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Inclinar hacia abajo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir a URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Abrir el panorama siguiente</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Vista predeterminada</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Ir a la vista predeterminada</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Ir a la vista</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Alternar pantalla completa</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Entrar en pantalla completa</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Establecer posición del elemento</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Cambiar posición del elemento</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Alternar posición del elemento</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Establecer posición relativa</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Cambiar posición relativa</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Establecer ángulo del elemento</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Cambiar ángulo del elemento</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Alternar ángulo del elemento</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Iniciar giro automático</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Detener giro automático</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Alternar giro automático</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Establecer escala del elemento</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Cambiar escala del elemento</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Alternar escala del elemento</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Establecer alfa del elemento</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Cambiar alfa del elemento</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Alternar alfa del elemento</translation>
    </message>
    <message>
        <source>Hide Element</source>
        <translation>Ocultar elemento</translation>
    </message>
    <message>
        <source>Show Element</source>
        <translation>Mostrar elemento</translation>
    </message>
    <message>
        <source>Video Play</source>
        <translation>Reproducir vídeo</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Detener vídeo</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Pausar vídeo</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Avanzar vídeo</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Retroceder vídeo</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Alternar visibilidad del elemento</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Provocar clic</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Establecer texto</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Reproducir medio</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Detener medio</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Pausar medio</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Reproducir/pausar medio</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Activar medio</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Establecer volumen</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Cambiar volumen</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Cambiar estado de vista</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Cambiar modo del visor</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Cambiar modo de polígonos</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Inicio del visor</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Clic del ratón</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Doble clic del ratón</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pulsado</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Botón del ratón pulsado</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Botón del ratón soltado</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Entrada del ratón</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Salida del ratón</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Ratón encima</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Cargado</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Niveles cargados</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Recargar niveles</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Entrar en pantalla completa</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Salir de pantalla completa</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>Rotate</source>
        <comment>modifier</comment>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Scale</source>
        <comment>modifier</comment>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Scale X</source>
        <comment>modifier</comment>
        <translation>Escala X</translation>
    </message>
    <message>
        <source>Scale Y</source>
        <comment>modifier</comment>
        <translation>Escala Y</translation>
    </message>
    <message>
        <source>Move X</source>
        <comment>modifier</comment>
        <translation>Mover X</translation>
    </message>
    <message>
        <source>Move Y</source>
        <comment>modifier</comment>
        <translation>Mover Y</translation>
    </message>
    <message>
        <source>Pan</source>
        <comment>modifier</comment>
        <translation>Giro</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Giro norte</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Giro)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Inclinación</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Inclinación)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Campo de visión</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(Campo de visión)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(Campo de visión)</translation>
    </message>
    <message>
        <source>Mouse X</source>
        <comment>modifier</comment>
        <translation>Ratón X</translation>
    </message>
    <message>
        <source>Mouse Y</source>
        <comment>modifier</comment>
        <translation>Ratón Y</translation>
    </message>
    <message>
        <source>Loading</source>
        <comment>modifier</comment>
        <translation>Carga</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Lienzo</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Márgenes</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apariencia</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contenedor</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectángulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Imagen SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Archivo SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Imagen externa</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Plantilla de hotspot</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Marcador de nodo</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificadores</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Anchura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Cuadrícula:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Arriba:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Izquierda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Derecha:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Abajo:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>¡Este ID ya está asignado a otro elemento!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posición:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Anclaje:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Escalado:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ángulo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visible:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Alfa:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Cursor de mano:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID de proxy del hotspot:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Limitar salida:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>No usar en Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>No usar en HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Bucle:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Descarga:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Exportar al primer fotograma</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Cambiar imagen</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Cambiar archivo SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Archivos SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Cambiar imagen SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Archivos SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Tamaño: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Cambiar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Enmascaramiento:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fondo:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Activado:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borde:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radio:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alineación:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificado</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Ajuste de línea</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Tamaño automático</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de desplazamiento</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Evaluar</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Convertir en botón</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Ratón encima:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Seleccionado:</translation>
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
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baja</translation>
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
        <translation>Carga:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Descargar SWF al ocultarlo</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL externa:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Distorsión 3D:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Distancia 3D:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Nodo/etiqueta del recorrido:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Clonar como normal:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Clonar como activo:</translation>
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
        <translation>Sonidos</translation>
    </message>
    <message>
        <source> (Level: %L2)</source>
        <translation> (Nivel: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Desbloquear en el editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Bloquear en el editor</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Pegar acción</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Pegar acciones</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Pegar modificador</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Pegar modificadores</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Pegar elemento</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Pegar elementos</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Eliminar todas las acciones</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Eliminar todos los modificadores</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Archivo de proyecto de %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Abrir en el Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Un nivel de teselas no tiene anchura.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>El tamaño de tesela del nivel debe ser de al menos 1 píxel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Las teselas de &apos;%1&apos; no se escriben: no se puede leer la imagen. Las teselas escritas antes se conservan.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>No se puede codificar la tesela.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>No se puede escribir la tesela &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>El nivel de teselas de %1 píxeles de ancho tendría %1 x %2 píxeles, más de %3 MB de píxeles; elija un nivel más estrecho.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Desplazamiento individual</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Corrección de bamboleo</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Imagen de anclaje:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Desplazamiento principal:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Desplazamiento secundario:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Desplazamiento de fila</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Alfa auxiliar:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Añadir sonido</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>No se pudieron escribir todas las imágenes del skin.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>El miembro ZIP &quot;%1&quot; está dañado (el CRC no coincide).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>El archivo comprimido tiene %1 miembros; un archivo ZIP contiene como máximo %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>El archivo comprimido supera los 4 GiB, más de lo que puede contener un archivo ZIP.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>No se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>El archivo comprimido usa extensiones ZIP64, que no son compatibles.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>El directorio del archivo ZIP está dañado.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>El archivo no es un archivo ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>El archivo ZIP está dañado en el byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>El archivo ZIP está truncado.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>El archivo ZIP está truncado: falta su directorio.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>El miembro ZIP &quot;%1&quot; tiene un nombre no seguro y se omitió.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>El archivo ZIP está truncado en el miembro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>El miembro ZIP &quot;%1&quot; usa el método de compresión %2, que no es compatible.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>El miembro ZIP &quot;%1&quot; declara un tamaño imposible de %2 bytes.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>El archivo ZIP se descomprime en más de %1 bytes; se omitió el miembro &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>El archivo ZIP se descomprime en más de %1 bytes; no se descomprimió el miembro &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>El miembro ZIP &quot;%1&quot; se descomprime en %2 bytes, más de los %3 permitidos; se omitió.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>El nombre &quot;%1&quot; no se puede guardar en un archivo ZIP: contiene caracteres de control, empieza por &quot;/&quot; o por una unidad, o sube de nivel con &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Los datos comprimidos están dañados.</translation>
    </message>
</context>
</TS>
