<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BatchProcessing</name>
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
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Error: %1</translation>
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
        <translation>Preguntar:</translation>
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
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: este diálogo aún no está disponible.</translation>
    </message>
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
        <translation>Preferencias</translation>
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
    <name>ObjectMainWindow</name>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>No project open</source>
        <translation>Ningún proyecto abierto</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>El diálogo de preferencias aún no está disponible.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Archivo de proyecto de %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
