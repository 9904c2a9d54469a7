<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ActionEditor</name>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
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
        <translation>Pan/Inclinação/Campo de visão:</translation>
    </message>
    <message>
        <source>Pan/Tilt/FoV:</source>
        <translation>Pan/Inclinação/Campo de visão:</translation>
    </message>
    <message>
        <source>Offset X/Y:</source>
        <translation>Deslocamento X/Y:</translation>
    </message>
    <message>
        <source>Offset X/Y (/Limit X/Y):</source>
        <translation>Deslocamento X/Y (/Limite X/Y):</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>Scale X/Y:</source>
        <translation>Escala X/Y:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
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
        <translation>Configurações da ação</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Action:</source>
        <translation>Ação:</translation>
    </message>
    <message>
        <source>Unknown (%1)</source>
        <translation>Desconhecido (%1)</translation>
    </message>
</context>
<context>
    <name>ActionsTable</name>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origem</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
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
        <translation>Adicionar guia.</translation>
    </message>
</context>
<context>
    <name>AllParams</name>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Sharpen</source>
        <translation>Nitidez</translation>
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
        <translation>Nada para exportar: informe os arquivos de projeto ou as pastas de imagens depois de -x.</translation>
    </message>
    <message>
        <source>--askprocess, --askvp and --askud show a dialog, which needs a display: nothing is exported.</source>
        <translation>--askprocess, --askvp e --askud mostram uma caixa de diálogo, que precisa de uma tela: nada é exportado.</translation>
    </message>
    <message>
        <source>The export of &apos;%1&apos; was cancelled.</source>
        <translation>A exportação de &apos;%1&apos; foi cancelada.</translation>
    </message>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>O número de imagens na pasta (%L1) não corresponde ao número de imagens no projeto (%L2)!</translation>
    </message>
    <message>
        <source>No template project given (-t &lt;project&gt;).</source>
        <translation>Nenhum projeto modelo informado (-t &lt;projeto&gt;).</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Não foi possível carregar o projeto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>You need to provide a folder with images (%1)!</source>
        <translation>Informe uma pasta com imagens (%1)!</translation>
    </message>
    <message>
        <source>Converting QuickTime VR movies is not available (%1).</source>
        <translation>A conversão de filmes QuickTime VR não está disponível (%1).</translation>
    </message>
    <message>
        <source>Batch Export</source>
        <translation>Exportação em lote</translation>
    </message>
    <message>
        <source>The batch export reported these errors:</source>
        <translation>A exportação em lote relatou estes erros:</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not created: it would write outside the project&apos;s folder &apos;%2&apos;, into &apos;%3&apos;. Give --allowoutside to allow it.</source>
        <translation>&apos;%1&apos; não é criado: seria gravado fora da pasta do projeto &apos;%2&apos;, em &apos;%3&apos;. Informe --allowoutside para permitir isso.</translation>
    </message>
    <message>
        <source>The output &apos;%1&apos; of the project &apos;%2&apos; is not created: there is no output of that kind.</source>
        <translation>A saída &apos;%1&apos; do projeto &apos;%2&apos; não é criada: não existe nenhuma saída desse tipo.</translation>
    </message>
    <message>
        <source>Nothing is exported: the project &apos;%1&apos; has no outputs.</source>
        <translation>Nada é exportado: o projeto &apos;%1&apos; não tem saídas.</translation>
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
        <translation>O endereço de atualização precisa usar HTTPS.</translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>Nenhuma atualização disponível.</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Atualização de software</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;Há uma nova versão de %1 disponível!&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 versão %2 já está disponível.</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>Notas da versão</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Baixar atualização</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>Pular esta versão</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>Lembrar mais tarde</translation>
    </message>
    <message>
        <source>No update feed is set. Enter the feed&apos;s address as &quot;url&quot; in the [versioncheck] section of %1.</source>
        <translation>Nenhuma fonte de atualizações foi definida. Digite o endereço da fonte como &quot;url&quot; na seção [versioncheck] de %1.</translation>
    </message>
</context>
<context>
    <name>BwBandDecoder</name>
    <message>
        <source>The file cannot be read.</source>
        <translation>Não é possível ler o arquivo.</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
</context>
<context>
    <name>BwCameraControl</name>
    <message>
        <source>Generic</source>
        <translation>Genérico</translation>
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
        <translation>Não foi possível gravar %1: %2</translation>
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
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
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
        <translation>baixa</translation>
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
        <translation>Linha</translation>
    </message>
    <message>
        <source>Add </source>
        <translation>Adicionar </translation>
    </message>
    <message>
        <source>Delete </source>
        <translation>Excluir </translation>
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
        <translation>Não foi possível ler o modelo do player Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Criar saída Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>A saída não tem nome de arquivo.</translation>
    </message>
    <message>
        <source>Adding Hotspots</source>
        <translation>Adicionando hotspots</translation>
    </message>
    <message>
        <source>Flash: Adding Metadata</source>
        <translation>Flash: adicionando metadados</translation>
    </message>
    <message>
        <source>Flash: Writing files</source>
        <translation>Flash: gravando arquivos</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Gravando arquivo</translation>
    </message>
</context>
<context>
    <name>BwIccProfile</name>
    <message>
        <source>The colour profile of a picture can&apos;t be used (%1); the picture is taken as sRGB.</source>
        <translation>O perfil de cor de uma imagem não pode ser usado (%1); a imagem é tratada como sRGB.</translation>
    </message>
    <message>
        <source>The colour profile of the picture &apos;%1&apos; can&apos;t be used (%2); the picture is taken as sRGB.</source>
        <translation>O perfil de cor da imagem &apos;%1&apos; não pode ser usado (%2); a imagem é tratada como sRGB.</translation>
    </message>
    <message>
        <source>a piece of it is missing</source>
        <translation>falta uma de suas partes</translation>
    </message>
    <message>
        <source>a piece of it is there twice</source>
        <translation>uma de suas partes está repetida</translation>
    </message>
    <message>
        <source>it can&apos;t be read</source>
        <translation>não pode ser lido</translation>
    </message>
    <message>
        <source>it has only %1 bytes</source>
        <translation>tem apenas %1 bytes</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is made for %1 pixels, not for %2 pixels</source>
        <translation>foi feito para pixels %1, não para pixels %2</translation>
    </message>
    <message>
        <source>its header gives %1 bytes, but it has %2</source>
        <translation>seu cabeçalho indica %1 bytes, mas tem %2</translation>
    </message>
    <message>
        <source>its pieces are numbered wrongly</source>
        <translation>suas partes estão numeradas de forma errada</translation>
    </message>
    <message>
        <source>its tag table runs past its end</source>
        <translation>sua tabela de tags ultrapassa seu fim</translation>
    </message>
</context>
<context>
    <name>BwImage</name>
    <message>
        <source>Image transformation...</source>
        <translation>Transformando imagem...</translation>
    </message>
    <message>
        <source>Image rescaling...</source>
        <translation>Redimensionando imagem...</translation>
    </message>
    <message>
        <source>Images (%1)</source>
        <translation>Imagens (%1)</translation>
    </message>
    <message>
        <source>front</source>
        <translation>frente</translation>
    </message>
    <message>
        <source>right</source>
        <translation>direita</translation>
    </message>
    <message>
        <source>back</source>
        <translation>trás</translation>
    </message>
    <message>
        <source>left</source>
        <translation>esquerda</translation>
    </message>
    <message>
        <source>up</source>
        <translation>cima</translation>
    </message>
    <message>
        <source>down</source>
        <translation>baixo</translation>
    </message>
</context>
<context>
    <name>BwImageReader</name>
    <message>
        <source>Loading %1 &apos;%2&apos;</source>
        <translation>Carregando %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>Saving %1 &apos;%2&apos;</source>
        <translation>Salvando %1 &apos;%2&apos;</translation>
    </message>
    <message>
        <source>JPEG error: %1</source>
        <translation>Erro de JPEG: %1</translation>
    </message>
    <message>
        <source>the picture has more than %1 progressive scans</source>
        <translation>a imagem tem mais de %1 passagens progressivas</translation>
    </message>
    <message>
        <source>the progressive picture (%1 x %2 pixels) would need %3 MiB to decode, more than the %4 MiB allowed; saved as baseline JPEG it is read</source>
        <translation>a imagem progressiva (%1 x %2 pixels) precisaria de %3 MiB para ser decodificada, mais que os %4 MiB permitidos; salva como JPEG básico ela é lida</translation>
    </message>
    <message>
        <source>PNG error: %1</source>
        <translation>Erro de PNG: %1</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterMacosRaw</name>
    <message>
        <source>Cannot read camera raw file: %1</source>
        <translation>Não foi possível ler o arquivo RAW da câmera: %1</translation>
    </message>
    <message>
        <source>Camera raw files cannot be read in this build</source>
        <translation>Esta compilação não consegue ler arquivos RAW de câmera</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterPsb</name>
    <message>
        <source>Not a Photoshop document</source>
        <translation>Não é um documento do Photoshop</translation>
    </message>
    <message>
        <source>Damaged Photoshop document</source>
        <translation>Documento do Photoshop danificado</translation>
    </message>
    <message>
        <source>Unsupported compression in Photoshop document</source>
        <translation>Compressão não suportada no documento do Photoshop</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1</source>
        <translation>Não foi possível ler o documento do Photoshop: %1</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: the file ends after %1 of its %2 bytes</source>
        <translation>Não foi possível ler o documento do Photoshop: o arquivo termina após %1 de seus %2 bytes</translation>
    </message>
    <message>
        <source>bitmap</source>
        <translation>bitmap</translation>
    </message>
    <message>
        <source>grayscale</source>
        <translation>escala de cinza</translation>
    </message>
    <message>
        <source>indexed</source>
        <translation>cores indexadas</translation>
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
        <translation>duotônico</translation>
    </message>
    <message>
        <source>Lab</source>
        <translation>Lab</translation>
    </message>
    <message>
        <source>Cannot read Photoshop document: %1 colour in %2 bits per channel is not supported</source>
        <translation>Não foi possível ler o documento do Photoshop: o modo de cor %1 com %2 bits por canal não é suportado</translation>
    </message>
    <message>
        <source>%1 rows of the Photoshop document could not be read (rows %2 to %3)</source>
        <translation>Não foi possível ler %1 linhas do documento do Photoshop (linhas %2 a %3)</translation>
    </message>
    <message>
        <source>Damaged Photoshop document: the length of a section runs past the end of the file</source>
        <translation>Documento do Photoshop danificado: o comprimento de uma seção ultrapassa o fim do arquivo</translation>
    </message>
</context>
<context>
    <name>BwImageReaderWriterTiff</name>
    <message>
        <source>Cannot read TIFF file: %1</source>
        <translation>Não foi possível ler o arquivo TIFF: %1</translation>
    </message>
    <message>
        <source>Cannot write TIFF file: %1</source>
        <translation>Não foi possível gravar o arquivo TIFF: %1</translation>
    </message>
    <message>
        <source>%1 rows of the TIFF file could not be read (rows %2 to %3): %4</source>
        <translation>Não foi possível ler %1 linhas do arquivo TIFF (linhas %2 a %3): %4</translation>
    </message>
</context>
<context>
    <name>BwImageWriter</name>
    <message>
        <source>the writer failed</source>
        <translation>a gravação falhou</translation>
    </message>
</context>
<context>
    <name>BwMessageBox</name>
    <message>
        <source>Do not warn again</source>
        <translation>Não avisar novamente</translation>
    </message>
</context>
<context>
    <name>BwObjectExport</name>
    <message>
        <source>HTML5 export</source>
        <translation>Exportação HTML5</translation>
    </message>
    <message>
        <source>HTML file</source>
        <translation>Arquivo HTML</translation>
    </message>
    <message>
        <source>Template Error: the template &apos;%1&apos; cannot be read.</source>
        <translation>Erro de modelo: não foi possível ler o modelo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The page has no file name.</source>
        <translation>A página não tem nome de arquivo.</translation>
    </message>
    <message>
        <source>Adding output files</source>
        <translation>Adicionando arquivos de saída</translation>
    </message>
    <message>
        <source>Can not write the page &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar a página &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Template Error
The template may not copy &apos;%1&apos;.</source>
        <translation>Erro de modelo
O modelo não pode copiar &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package cannot hold the file name &apos;%1&apos;.</source>
        <translation>O pacote não comporta o nome de arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The package would be larger than a package file can hold (4 GB, 65534 files).</source>
        <translation>O pacote ficaria maior do que um arquivo de pacote comporta (4 GB, 65534 arquivos).</translation>
    </message>
    <message>
        <source>The export was cancelled; no package was written.</source>
        <translation>A exportação foi cancelada; nenhum pacote foi gravado.</translation>
    </message>
    <message>
        <source>Writing output</source>
        <translation>Gravando saída</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar o arquivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Can not write the package &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar o pacote &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The page uses the file &apos;%1&apos;, which cannot be read: %2</source>
        <translation>A página usa o arquivo &apos;%1&apos;, que não pode ser lido: %2</translation>
    </message>
    <message>
        <source>The output is not written: it would write outside the project&apos;s folder &apos;%1&apos;, into &apos;%2&apos;.</source>
        <translation>A saída não é gravada: seria gravada fora da pasta do projeto &apos;%1&apos;, em &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>A saída não é gravada: seu tamanho vem da primeira imagem, &apos;%1&apos;, que não pode ser lida.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures come from the QuickTime VR movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>A saída não é gravada: suas imagens vêm do filme QuickTime VR &apos;%1&apos;, que não pode ser lido.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture of the movie &apos;%1&apos;, which can&apos;t be read.</source>
        <translation>A saída não é gravada: seu tamanho vem da primeira imagem do filme &apos;%1&apos;, que não pode ser lido.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be as large as the crop rectangle, %1 x %2 pixels, larger than a picture can be (at most %3 pixels a side and %4 megapixels, within this computer&apos;s memory).</source>
        <translation>A saída não é gravada: suas imagens seriam tão grandes quanto o retângulo de corte, %1 x %2 pixels, maiores do que uma imagem pode ser (no máximo %3 pixels por lado e %4 megapixels, dentro da memória deste computador).</translation>
    </message>
    <message>
        <source>The output is not written: another output of the project also writes &apos;%1&apos;. Give each output its own file name.</source>
        <translation>A saída não é gravada: outra saída do projeto também grava &apos;%1&apos;. Dê a cada saída seu próprio nome de arquivo.</translation>
    </message>
    <message>
        <source>Template Error
The page and its files would be larger than %1 MB.</source>
        <translation>Erro de modelo
A página e seus arquivos ultrapassariam %1 MB.</translation>
    </message>
    <message>
        <source>The output is not written: it takes its size from the first picture, &apos;%1&apos;, which can&apos;t be read: %2</source>
        <translation>A saída não é gravada: seu tamanho vem da primeira imagem, &apos;%1&apos;, que não pode ser lida: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectImage</name>
    <message>
        <source>Picture file &apos;%1&apos; not found.</source>
        <translation>Arquivo de imagem &apos;%1&apos; não encontrado.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read.</source>
        <translation>Não foi possível ler o arquivo de imagem &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Hotspot picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>A imagem de hotspot %1 do filme &apos;%2&apos; está danificada.</translation>
    </message>
    <message>
        <source>Picture %1 of the movie &apos;%2&apos; is damaged.</source>
        <translation>A imagem %1 do filme &apos;%2&apos; está danificada.</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is damaged.</source>
        <translation>O arquivo de imagem &apos;%1&apos; está danificado.</translation>
    </message>
    <message>
        <source>The blank picture of column %1, row %2, state %3 can&apos;t be published: %4</source>
        <translation>A imagem vazia da coluna %1, linha %2, estado %3 não pode ser publicada: %4</translation>
    </message>
    <message>
        <source>Picture &apos;%1&apos; can&apos;t be published: %2</source>
        <translation>A imagem &apos;%1&apos; não pode ser publicada: %2</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; can&apos;t be read: %2</source>
        <translation>Não foi possível ler o arquivo de imagem &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>BwObjectProject</name>
    <message>
        <source>The sequence pattern takes too long to evaluate; the pictures of the grid were not named.</source>
        <translation>O padrão de sequência está demorando demais para ser avaliado; as imagens da grade não receberam nomes.</translation>
    </message>
    <message>
        <source>The file holds no project: its root element is empty.</source>
        <translation>O arquivo não contém nenhum projeto: seu elemento raiz está vazio.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots is too large; at most %5 slots are supported.</source>
        <translation>A grade de imagens de %1 x %2 x %3 x %4 posições é grande demais; são suportadas no máximo %5 posições.</translation>
    </message>
    <message>
        <source>File can&apos;t be opened!</source>
        <translation>Não foi possível abrir o arquivo!</translation>
    </message>
    <message>
        <source>The file is too large to be a project file.</source>
        <translation>O arquivo é grande demais para ser um arquivo de projeto.</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Erro: %1
Linha %2, coluna %3</translation>
    </message>
    <message>
        <source>The project is not saved over &apos;%1&apos;: the project was made from that file.</source>
        <translation>O projeto não foi salvo sobre &apos;%1&apos;: o projeto foi criado a partir desse arquivo.</translation>
    </message>
    <message>
        <source>Loading Thumbnails</source>
        <translation>Carregando miniaturas</translation>
    </message>
    <message>
        <source>Vaultlens file can&apos;t be opened!</source>
        <translation>Não foi possível abrir o arquivo Vaultlens!</translation>
    </message>
    <message>
        <source>The file is too large to be a Vaultlens project.</source>
        <translation>O arquivo é grande demais para ser um projeto Vaultlens.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 slots is too large; at most %4 slots are supported.</source>
        <translation>A grade de imagens de %1 x %2 x %3 posições é grande demais; são suportadas no máximo %4 posições.</translation>
    </message>
    <message>
        <source>The picture base name holds control characters; the sequence pattern was not imported.</source>
        <translation>O nome base das imagens contém caracteres de controle; o padrão de sequência não foi importado.</translation>
    </message>
    <message>
        <source>The file name of the picture in column %1, row %2, state %3 holds control characters; it was not imported.</source>
        <translation>O nome de arquivo da imagem na coluna %1, linha %2, estado %3 contém caracteres de controle; ela não foi importada.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read.</source>
        <translation>Não foi possível ler o filme QuickTime VR &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a QuickTime VR object movie: %2.</source>
        <translation>&apos;%1&apos; não é um filme de objeto QuickTime VR: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; is damaged: %2.</source>
        <translation>O filme QuickTime VR &apos;%1&apos; está danificado: %2.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; has a grid of %2 x %3 x %4 x %5 pictures; at most %6 are supported.</source>
        <translation>O filme QuickTime VR &apos;%1&apos; tem uma grade de %2 x %3 x %4 x %5 imagens; são suportadas no máximo %6.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Erro ao gravar o arquivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Could not write the hotspot picture &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar a imagem de hotspots &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The project names no QuickTime VR movie to take its pictures from.</source>
        <translation>O projeto não indica nenhum filme QuickTime VR do qual tirar suas imagens.</translation>
    </message>
    <message>
        <source>The QuickTime VR movie &apos;%1&apos; cannot be read: %2.</source>
        <translation>Não foi possível ler o filme QuickTime VR &apos;%1&apos;: %2.</translation>
    </message>
    <message>
        <source>The picture grid of %1 x %2 x %3 x %4 slots has a negative size; columns, rows, states and animation frames are counted from 1.</source>
        <translation>A grade de imagens de %1 x %2 x %3 x %4 posições tem tamanho negativo; colunas, linhas, estados e quadros de animação são contados a partir de 1.</translation>
    </message>
    <message>
        <source>The file is not a project: it holds &lt;%1&gt; where a project holds &lt;object&gt;.</source>
        <translation>O arquivo não é um projeto: contém &lt;%1&gt; onde um projeto contém &lt;object&gt;.</translation>
    </message>
</context>
<context>
    <name>BwPictureFile</name>
    <message>
        <source>it is a greyscale picture; only colour (RGB) pictures are read</source>
        <translation>é uma imagem em escala de cinza; só são lidas imagens coloridas (RGB)</translation>
    </message>
    <message>
        <source>its colours are not stored as RGB; only colour (RGB) pictures are read</source>
        <translation>suas cores não estão armazenadas em RGB; só são lidas imagens coloridas (RGB)</translation>
    </message>
    <message>
        <source>it is not a picture file the program reads</source>
        <translation>não é um arquivo de imagem que o programa leia</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>o arquivo está vazio</translation>
    </message>
    <message>
        <source>the file is cut short</source>
        <translation>o arquivo está truncado</translation>
    </message>
</context>
<context>
    <name>BwProgressDialog</name>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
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
        <translation>Um arquivo gravado com segurança só pode ser aberto para gravação.</translation>
    </message>
    <message>
        <source>No file name given.</source>
        <translation>Nenhum nome de arquivo informado.</translation>
    </message>
    <message>
        <source>%1 is not a regular file.</source>
        <translation>%1 não é um arquivo comum.</translation>
    </message>
    <message>
        <source>The file was not open for writing.</source>
        <translation>O arquivo não estava aberto para gravação.</translation>
    </message>
    <message>
        <source>Only %1 of %2 bytes reached the disk.</source>
        <translation>Apenas %1 de %2 bytes chegaram ao disco.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist, and %2 cannot take it: %3</source>
        <translation>A pasta %1 não existe e não pode ser criada em %2: %3</translation>
    </message>
</context>
<context>
    <name>BwScriptGuard</name>
    <message>
        <source>The script needs more than %1 MB of memory.</source>
        <translation>O script precisa de mais de %1 MB de memória.</translation>
    </message>
    <message>
        <source>The script ran longer than %1 seconds.</source>
        <translation>O script foi executado por mais de %1 segundos.</translation>
    </message>
</context>
<context>
    <name>BwScriptHostApi</name>
    <message>
        <source>A setting&apos;s name must have 1 to %1 characters.</source>
        <translation>O nome de uma configuração precisa ter de 1 a %1 caracteres.</translation>
    </message>
    <message>
        <source>The setting &apos;%1&apos; is larger than %2 bytes; it is not stored.</source>
        <translation>A configuração &apos;%1&apos; tem mais de %2 bytes; ela não é salva.</translation>
    </message>
    <message>
        <source>A turntable script may keep at most %1 settings; &apos;%2&apos; is not stored.</source>
        <translation>Um script de mesa giratória pode manter no máximo %1 configurações; &apos;%2&apos; não é salva.</translation>
    </message>
</context>
<context>
    <name>BwTurntableControl</name>
    <message>
        <source>(an exception without text)</source>
        <translation>(uma exceção sem texto)</translation>
    </message>
</context>
<context>
    <name>BwTurntableSequence</name>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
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
        <translation>Capturando imagem (%1/%2)</translation>
    </message>
    <message>
        <source>Download Image (%1/%2)</source>
        <translation>Baixando imagem (%1/%2)</translation>
    </message>
    <message>
        <source>Capture Pause</source>
        <translation>Pausa de captura</translation>
    </message>
    <message>
        <source>Moving (%1/%2)</source>
        <translation>Girando (%1/%2)</translation>
    </message>
    <message>
        <source>Move Pause</source>
        <translation>Pausa de movimento</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Aborted</source>
        <translation>Interrompido</translation>
    </message>
    <message>
        <source>Picture file &apos;%1&apos; is not taken: %2</source>
        <translation>O arquivo de imagem &apos;%1&apos; não é aceito: %2</translation>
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
        <translation>Não foi possível iniciar o navegador web para %1.
%2</translation>
    </message>
    <message>
        <source>The handler ended with code %1.</source>
        <translation>O programa chamado terminou com o código %1.</translation>
    </message>
</context>
<context>
    <name>BwUsbDeviceBrowser</name>
    <message>
        <source>USB camera %1:%2</source>
        <translation>Câmera USB %1:%2</translation>
    </message>
</context>
<context>
    <name>BwWebCientThread</name>
    <message>
        <source>Directories:</source>
        <translation>Diretórios:</translation>
    </message>
    <message>
        <source>HTML Files:</source>
        <translation>Arquivos HTML:</translation>
    </message>
    <message>
        <source>Images:</source>
        <translation>Imagens:</translation>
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
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Restart Server</source>
        <translation>Reiniciar servidor</translation>
    </message>
    <message>
        <source>Speed Limit:</source>
        <translation>Limite de velocidade:</translation>
    </message>
    <message>
        <source>kByte/s</source>
        <translation>kB/s</translation>
    </message>
    <message>
        <source>Web Server Error: %1</source>
        <translation>Erro do servidor web: %1</translation>
    </message>
    <message>
        <source>Address: %1</source>
        <translation>Endereço: %1</translation>
    </message>
</context>
<context>
    <name>BwWriteGuard</name>
    <message>
        <source>The export reads this file (a source picture, the project file, a mask, the skin or the template); it is not overwritten.</source>
        <translation>A exportação lê este arquivo (uma imagem de origem, o arquivo de projeto, uma máscara, o tema ou o modelo); ele não é sobrescrito.</translation>
    </message>
    <message>
        <source>It lies outside the folder chosen for the output (%1).</source>
        <translation>Ele está fora da pasta escolhida para a saída (%1).</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>BwXmlDocument</name>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementos aninhados profundamente demais</translation>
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
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Reset Crop.</source>
        <translation>Redefinir corte.</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Orientation</source>
        <translation>Orientação</translation>
    </message>
    <message>
        <source>Rotate Images:</source>
        <translation>Girar imagens:</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Fundo</translation>
    </message>
    <message>
        <source>Pick a background color from the image.</source>
        <translation>Escolher uma cor de fundo na imagem.</translation>
    </message>
    <message>
        <source>transparent</source>
        <translation>transparente</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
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
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Translation by Your Name.</source>
        <extracomment>Put your name (and a link to your page) here. This will appear in the &apos;About&apos; dialog</extracomment>
        <translation>Tradução para o português do Brasil pela equipe do Spinforge.</translation>
    </message>
</context>
<context>
    <name>DialogImageProcessing</name>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Warning: You need to adjust the crop or use &lt;a href=&apos;autocrop&apos;&gt;auto-crop&lt;/a&gt; to cut off the background!</source>
        <translation>Aviso: você precisa ajustar o corte ou usar o &lt;a href=&apos;autocrop&apos;&gt;corte automático&lt;/a&gt; para remover o fundo!</translation>
    </message>
    <message>
        <source>Warning: Dewobble may not achieve accurate results. For better results, please adjust the dewobble parameters or &lt;a href=&apos;anchorimage&apos;&gt;pick another anchor image!&lt;/a&gt;</source>
        <translation>Aviso: a correção de oscilação pode não obter resultados precisos. Para resultados melhores, ajuste os parâmetros de correção de oscilação ou &lt;a href=&apos;anchorimage&apos;&gt;escolha outra imagem de referência!&lt;/a&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Zoom Fit</source>
        <translation>Ajustar à janela</translation>
    </message>
    <message>
        <source>Zoom 100%</source>
        <translation>Zoom 100%</translation>
    </message>
    <message>
        <source>Show Rulers</source>
        <translation>Mostrar réguas</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>Modo de exibição</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>C&amp;rop</source>
        <translation>Co&amp;rtar</translation>
    </message>
    <message>
        <source>Crop the image.</source>
        <translation>Cortar a imagem.</translation>
    </message>
    <message>
        <source>&amp;Levels</source>
        <translation>&amp;Níveis</translation>
    </message>
    <message>
        <source>Adjust levels.</source>
        <translation>Ajustar níveis.</translation>
    </message>
    <message>
        <source>&amp;Sharpen</source>
        <translation>Niti&amp;dez</translation>
    </message>
    <message>
        <source>Sharpen image.</source>
        <translation>Aumentar a nitidez da imagem.</translation>
    </message>
    <message>
        <source>&amp;Mask</source>
        <translation>&amp;Máscara</translation>
    </message>
    <message>
        <source>Draw masks.</source>
        <translation>Desenhar máscaras.</translation>
    </message>
    <message>
        <source>&amp;Transform</source>
        <translation>&amp;Transformar</translation>
    </message>
    <message>
        <source>Transform images.</source>
        <translation>Transformar imagens.</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Coluna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Linha: </translation>
    </message>
    <message>
        <source>State: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de exibição:</translation>
    </message>
    <message>
        <source>Zoom: </source>
        <translation>Zoom: </translation>
    </message>
    <message>
        <source>Crop Parameters</source>
        <translation>Parâmetros de corte</translation>
    </message>
    <message>
        <source>Levels Parameters</source>
        <translation>Parâmetros de níveis</translation>
    </message>
    <message>
        <source>Sharpen Parameters</source>
        <translation>Parâmetros de nitidez</translation>
    </message>
    <message>
        <source>Mask Parameters</source>
        <translation>Parâmetros de máscara</translation>
    </message>
    <message>
        <source>Transform Parameters</source>
        <translation>Parâmetros de transformação</translation>
    </message>
    <message>
        <source>Change crop</source>
        <translation>Alterar corte</translation>
    </message>
    <message>
        <source>Change Orientation</source>
        <translation>Alterar orientação</translation>
    </message>
    <message>
        <source>Change background color</source>
        <translation>Alterar cor de fundo</translation>
    </message>
    <message>
        <source>Change levels</source>
        <translation>Alterar níveis</translation>
    </message>
    <message>
        <source>Change temperature/tint</source>
        <translation>Alterar temperatura/matiz</translation>
    </message>
    <message>
        <source>Change sharpen</source>
        <translation>Alterar nitidez</translation>
    </message>
    <message>
        <source>Change Mask Parameter</source>
        <translation>Alterar parâmetro da máscara</translation>
    </message>
    <message>
        <source>Change Mask Color</source>
        <translation>Alterar cor da máscara</translation>
    </message>
    <message>
        <source>Modify Mask Borders</source>
        <translation>Modificar bordas da máscara</translation>
    </message>
    <message>
        <source>Create Mask Polygon</source>
        <translation>Criar polígono de máscara</translation>
    </message>
    <message>
        <source>Delete Mask Polygon</source>
        <translation>Excluir polígono de máscara</translation>
    </message>
    <message>
        <source>Modify Mask Polygon</source>
        <translation>Modificar polígono de máscara</translation>
    </message>
    <message>
        <source>Copy mask to columns</source>
        <translation>Copiar máscara para as colunas</translation>
    </message>
    <message>
        <source>Copy mask to rows</source>
        <translation>Copiar máscara para as linhas</translation>
    </message>
    <message>
        <source>Copy mask to states</source>
        <translation>Copiar máscara para os estados</translation>
    </message>
    <message>
        <source>Change individual transform</source>
        <translation>Alterar transformação individual</translation>
    </message>
    <message>
        <source>Change dewobble transform</source>
        <translation>Alterar transformação de correção de oscilação</translation>
    </message>
    <message>
        <source>Change dewobble anchor image</source>
        <translation>Alterar imagem de referência da correção de oscilação</translation>
    </message>
</context>
<context>
    <name>DialogObjectConvert</name>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualidade da imagem:</translation>
    </message>
    <message>
        <source>Compression factor (applies to JPEG only)</source>
        <translation>Fator de compressão (aplica-se apenas a JPEG)</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Image Directory:</source>
        <translation>Diretório de imagens:</translation>
    </message>
    <message>
        <source>Select Image Directory</source>
        <translation>Selecionar diretório de imagens</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Create Project:</source>
        <translation>Criar projeto:</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Nome do projeto:</translation>
    </message>
    <message>
        <source>converted</source>
        <translation>convertido</translation>
    </message>
    <message>
        <source>Open new project after export:</source>
        <translation>Abrir o novo projeto após exportar:</translation>
    </message>
    <message>
        <source>%1 (.%2)</source>
        <translation>%1 (.%2)</translation>
    </message>
    <message>
        <source>Save format as default</source>
        <translation>Salvar formato como padrão</translation>
    </message>
    <message>
        <source>The image directory holds the source pictures; choose another one.</source>
        <translation>O diretório de imagens contém as imagens de origem; escolha outro.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is one of the source pictures; choose another image directory or pattern.</source>
        <translation>&apos;%1&apos; é uma das imagens de origem; escolha outro diretório de imagens ou outro padrão.</translation>
    </message>
    <message>
        <source>The pattern gives the name &apos;%1&apos; to more than one picture.</source>
        <translation>O padrão dá o nome &apos;%1&apos; a mais de uma imagem.</translation>
    </message>
    <message>
        <source>Choose an image directory.</source>
        <translation>Escolha um diretório de imagens.</translation>
    </message>
    <message>
        <source>The conversion has stopped.</source>
        <translation>A conversão parou.</translation>
    </message>
    <message>
        <source>Cannot write &apos;%1&apos;</source>
        <translation>Não foi possível gravar &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>DialogObjectHotspot</name>
    <message>
        <source>Point &amp;&amp; Polygon Hotspots</source>
        <translation>Hotspots de ponto e polígono</translation>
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
        <translation>Adicionar hotspot:</translation>
    </message>
    <message>
        <source>Ctrl+Alt+P</source>
        <translation>Ctrl+Alt+P</translation>
    </message>
    <message>
        <source>Add Point Hotspot (%1)</source>
        <translation>Adicionar hotspot de ponto (%1)</translation>
    </message>
    <message>
        <source>Add Polygon Hotspot (%1)</source>
        <translation>Adicionar hotspot de polígono (%1)</translation>
    </message>
    <message>
        <source>Show hints:</source>
        <translation>Mostrar dicas:</translation>
    </message>
    <message>
        <source>columns</source>
        <translation>colunas</translation>
    </message>
    <message>
        <source>rows</source>
        <translation>linhas</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Coluna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Linha: </translation>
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
        <translation>ID do tema:</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Reutilizar em todas as colunas</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Reutilizar em todas as linhas</translation>
    </message>
    <message>
        <source>Reuse for state</source>
        <translation>Reutilizar para o estado</translation>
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
        <translation>Excluir hotspot</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Reuse Hotspots:</source>
        <translation>Reutilizar hotspots:</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colunas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Linhas</translation>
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
        <translation>Adicionar novo hotspot.</translation>
    </message>
    <message>
        <source>Delete Hotspot.</source>
        <translation>Excluir hotspot.</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Tool:</source>
        <translation>Ferramenta:</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Caneta</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Desenhar retângulo.</translation>
    </message>
    <message>
        <source>Draw rounded rectangle.</source>
        <translation>Desenhar retângulo arredondado.</translation>
    </message>
    <message>
        <source>Draw ellipse.</source>
        <translation>Desenhar elipse.</translation>
    </message>
    <message>
        <source>Draw polygon.</source>
        <translation>Desenhar polígono.</translation>
    </message>
    <message>
        <source>Erase</source>
        <translation>Apagar</translation>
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
        <translation>Excluir os hotspots selecionados (%1)</translation>
    </message>
    <message>
        <source>The picture has no file name, so its hotspot picture cannot be written.</source>
        <translation>A imagem não tem nome de arquivo, então sua imagem de hotspots não pode ser gravada.</translation>
    </message>
    <message>
        <source>Hotspot Editor</source>
        <translation>Editor de hotspots</translation>
    </message>
    <message>
        <source>Out of memory!</source>
        <translation>Memória insuficiente!</translation>
    </message>
    <message>
        <source>All 255 area hotspots are in use.</source>
        <translation>Todos os 255 hotspots de área estão em uso.</translation>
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
        <translation>Linha %L1</translation>
    </message>
    <message>
        <source>Column %L1</source>
        <translation>Coluna %L1</translation>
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
        <translation>O ID do hotspot precisa ser único e não pode ficar vazio!</translation>
    </message>
    <message>
        <source>Delete Hotspot</source>
        <translation>Excluir hotspot</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Delete Hotspot(s)</source>
        <translation>Excluir hotspot(s)</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>Point hotspot: double-click on the picture to place it. Polygon hotspot: double-click to start it, click to add corners, right-click to finish it.</source>
        <translation>Hotspot de ponto: clique duas vezes na imagem para posicioná-lo. Hotspot de polígono: clique duas vezes para começá-lo, clique para adicionar vértices e clique com o botão direito para terminá-lo.</translation>
    </message>
    <message>
        <source>Save the changes to the hotspots in the project?</source>
        <translation>Salvar as alterações nos hotspots do projeto?</translation>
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
        <translation>Local do arquivo:</translation>
    </message>
    <message>
        <source>Path:</source>
        <translation>Caminho:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Sequence Setup</source>
        <translation>Configuração da sequência</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Test Pattern</source>
        <translation>Padrão de teste</translation>
    </message>
    <message>
        <source>QTVR File:</source>
        <translation>Arquivo QTVR:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Base Path</source>
        <translation>Caminho base</translation>
    </message>
    <message>
        <source>QTVR File</source>
        <translation>Arquivo QTVR</translation>
    </message>
    <message>
        <source>QuickTime Object Movie (*.mov)</source>
        <translation>Filme de objeto QuickTime (*.mov)</translation>
    </message>
    <message>
        <source>All files found!</source>
        <translation>Todos os arquivos foram encontrados!</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; not found!</source>
        <translation>Arquivo &apos;%1&apos; não encontrado!</translation>
    </message>
    <message>
        <source>Add the individual images in the Light Table window.</source>
        <translation>Adicione as imagens individuais na janela da mesa de luz.</translation>
    </message>
</context>
<context>
    <name>DialogObjectLightTable</name>
    <message>
        <source>Image Size:</source>
        <translation>Tamanho da imagem:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Input Images:</source>
        <translation>Imagens de entrada:</translation>
    </message>
    <message>
        <source>Spare Images:</source>
        <translation>Imagens reserva:</translation>
    </message>
    <message>
        <source>Light Table (read only)</source>
        <translation>Mesa de luz (somente leitura)</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Mesa de luz</translation>
    </message>
    <message>
        <source>Change grid size</source>
        <translation>Alterar tamanho da grade</translation>
    </message>
    <message>
        <source>A grid of %1 x %2 x %3 pictures is too large.</source>
        <translation>Uma grade de %1 x %2 x %3 imagens é grande demais.</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>Import Images</source>
        <translation>Importar imagens</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutput</name>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Output File:</source>
        <translation>Arquivo de saída:</translation>
    </message>
    <message>
        <source>Output File</source>
        <translation>Arquivo de saída</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Abrir tema</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Tema Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Image Width:</source>
        <translation>Largura da imagem:</translation>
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
        <translation>Largura da janela</translation>
    </message>
    <message>
        <source>Window Height</source>
        <translation>Altura da janela</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>Manter proporção</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Enable zoom</source>
        <translation>Ativar zoom</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation>Padrão:</translation>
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
        <translation>Mover:</translation>
    </message>
    <message>
        <source>Auto move mode</source>
        <translation>Modo de movimento automático</translation>
    </message>
    <message>
        <source>Auto Play</source>
        <translation>Reprodução automática</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Velocidade:</translation>
    </message>
    <message>
        <source>Delay:</source>
        <translation>Atraso:</translation>
    </message>
    <message>
        <source>Hotspot Text Box</source>
        <translation>Caixa de texto do hotspot</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visível:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borda:</translation>
    </message>
    <message>
        <source>Polygon Hotspots</source>
        <translation>Hotspots de polígono</translation>
    </message>
    <message>
        <source>View Mode:</source>
        <translation>Modo de visualização:</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Border Color:</source>
        <translation>Cor da borda:</translation>
    </message>
    <message>
        <source>Skin:</source>
        <translation>Tema:</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>File...</source>
        <translation>Arquivo...</translation>
    </message>
    <message>
        <source>Mouse Wheel:</source>
        <translation>Roda do mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Enable HTML file</source>
        <translation>Ativar arquivo HTML</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Template Parameters</source>
        <translation>Parâmetros do modelo</translation>
    </message>
    <message>
        <source>Template Output</source>
        <translation>Saída do modelo</translation>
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
        <translation>Arquivo de saída do modelo</translation>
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
        <translation>Suavização:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirresolução</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>Flash Output</source>
        <translation>Saída Flash</translation>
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
        <translation>Configurações de imagem</translation>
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
        <translation>JPEG com alfa</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualidade da imagem:</translation>
    </message>
    <message>
        <source>Empty Images:</source>
        <translation>Imagens vazias:</translation>
    </message>
    <message>
        <source>Repeat previous image</source>
        <translation>Repetir a imagem anterior</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Tamanho da janela de imagem:</translation>
    </message>
    <message>
        <source>Frame Rate:</source>
        <translation>Taxa de quadros:</translation>
    </message>
    <message>
        <source>Stage Scaling:</source>
        <translation>Escala do palco:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Escala da imagem:</translation>
    </message>
    <message>
        <source>Skin/Controller</source>
        <translation>Tema/controlador</translation>
    </message>
    <message>
        <source>External Controller:</source>
        <translation>Controlador externo:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Âncora:</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Carregamento</translation>
    </message>
    <message>
        <source>enabled</source>
        <translation>ativado</translation>
    </message>
    <message>
        <source>Loading Text:</source>
        <translation>Texto de carregamento:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Topo:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Loading Bar:</source>
        <translation>Barra de carregamento:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borda:</translation>
    </message>
    <message>
        <source>Fill:</source>
        <translation>Preenchimento:</translation>
    </message>
    <message>
        <source>Loading Image:</source>
        <translation>Imagem de carregamento:</translation>
    </message>
    <message>
        <source>Open...</source>
        <translation>Abrir...</translation>
    </message>
    <message>
        <source>Download/Preview</source>
        <translation>Download/visualização</translation>
    </message>
    <message>
        <source>Type:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Gray scale</source>
        <translation>Escala de cinza</translation>
    </message>
    <message>
        <source>Sepia</source>
        <translation>Sépia</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Preview Quality:</source>
        <translation>Qualidade da visualização:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Resolução:</translation>
    </message>
    <message>
        <source>1:</source>
        <translation>1:</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidade:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inércia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Disable in browser</source>
        <translation>Desativar no navegador</translation>
    </message>
    <message>
        <source>Keyboard:</source>
        <translation>Teclado:</translation>
    </message>
    <message>
        <source>Local Security:</source>
        <translation>Segurança local:</translation>
    </message>
    <message>
        <source>Allow network access</source>
        <translation>Permitir acesso à rede</translation>
    </message>
    <message>
        <source>Allow local file or network access if the SWF is loaded locally.</source>
        <translation>Permitir acesso a arquivos locais ou à rede se o SWF for carregado localmente.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu de contexto</translation>
    </message>
    <message>
        <source>Add &apos;Fullscreen&apos; item</source>
        <translation>Adicionar item &apos;Tela cheia&apos;</translation>
    </message>
    <message>
        <source>Link Text:</source>
        <translation>Texto do link:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Loading (Flash 8)</source>
        <translation>Carregamento (Flash 8)</translation>
    </message>
    <message>
        <source>Preloader Image</source>
        <translation>Imagem de pré-carregamento</translation>
    </message>
</context>
<context>
    <name>DialogObjectOutputHtml</name>
    <message>
        <source>%1 Config File (*.xml)</source>
        <translation>Arquivo de configuração %1 (*.xml)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Multiresolution</source>
        <translation>Multirresolução</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML5 Output</source>
        <translation>Saída HTML5</translation>
    </message>
    <message>
        <source>Image Settings</source>
        <translation>Configurações de imagem</translation>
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
        <translation>Qualidade da imagem:</translation>
    </message>
    <message>
        <source>Image Output Path:</source>
        <translation>Caminho de saída das imagens:</translation>
    </message>
    <message>
        <source>Directory for object images</source>
        <translation>Diretório para as imagens do objeto</translation>
    </message>
    <message>
        <source>Preload:</source>
        <translation>Pré-carregar:</translation>
    </message>
    <message>
        <source>preload all images</source>
        <translation>pré-carregar todas as imagens</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Image Window Size:</source>
        <translation>Tamanho da janela de imagem:</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visível:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Image Scaling:</source>
        <translation>Escala da imagem:</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato de imagem:</translation>
    </message>
    <message>
        <source>Convert SVG to PNG</source>
        <translation>Converter SVG em PNG</translation>
    </message>
    <message>
        <source>Directory for Skin images</source>
        <translation>Diretório para as imagens do tema</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
    </message>
    <message>
        <source>Sensitivity:</source>
        <translation>Sensibilidade:</translation>
    </message>
    <message>
        <source>Movement:</source>
        <translation>Movimento:</translation>
    </message>
    <message>
        <source>Inertia</source>
        <translation>Inércia</translation>
    </message>
    <message>
        <source>Mouse:</source>
        <translation>Mouse:</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>Double-click:</source>
        <translation>Clique duplo:</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar tela cheia</translation>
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
        <translation>Configurações de imagem</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Window Size:</source>
        <translation>Tamanho da janela:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>State %L1</source>
        <translation>Estado %L1</translation>
    </message>
    <message>
        <source>Mouse Down State:</source>
        <translation>Estado com botão pressionado:</translation>
    </message>
    <message>
        <source>QuickTimeVR Movie (*.mov)</source>
        <translation>Filme QuickTime VR (*.mov)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>QuickTime Output</source>
        <translation>Saída QuickTime</translation>
    </message>
    <message>
        <source>Image Quality:</source>
        <translation>Qualidade da imagem:</translation>
    </message>
</context>
<context>
    <name>DialogObjectSettings</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Web Server</source>
        <translation>Servidor web</translation>
    </message>
    <message>
        <source>Images/Skin Editor</source>
        <translation>Editor de imagens/temas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General Settings</source>
        <translation>Configurações gerais</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Saída:</translation>
    </message>
    <message>
        <source>Confirm overwrite</source>
        <translation>Confirmar substituição</translation>
    </message>
    <message>
        <source>Create after setting parameters</source>
        <translation>Criar após definir os parâmetros</translation>
    </message>
    <message>
        <source>Save TIFF files compressed</source>
        <translation>Salvar arquivos TIFF compactados</translation>
    </message>
    <message>
        <source>Updates:</source>
        <translation>Atualizações:</translation>
    </message>
    <message>
        <source>Check for updates every 7 days</source>
        <translation>Verificar atualizações a cada 7 dias</translation>
    </message>
    <message>
        <source>Include beta versions</source>
        <translation>Incluir versões beta</translation>
    </message>
    <message>
        <source>Toolbar:</source>
        <translation>Barra de ferramentas:</translation>
    </message>
    <message>
        <source>Hide file toolbar</source>
        <translation>Ocultar a barra de ferramentas de arquivo</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>Show debug messages in log window</source>
        <translation>Mostrar mensagens de depuração na janela de log</translation>
    </message>
    <message>
        <source>Reset warnings</source>
        <translation>Redefinir avisos</translation>
    </message>
    <message>
        <source>Warning Dialogs:</source>
        <translation>Diálogos de aviso:</translation>
    </message>
    <message>
        <source>Choose...</source>
        <translation>Escolher...</translation>
    </message>
    <message>
        <source>Directories</source>
        <translation>Diretórios</translation>
    </message>
    <message>
        <source>Skin Directory:</source>
        <translation>Diretório de temas:</translation>
    </message>
    <message>
        <source>Select Default Skin Directory</source>
        <translation>Selecionar o diretório padrão de temas</translation>
    </message>
    <message>
        <source>Controller Directory:</source>
        <translation>Diretório de controladores:</translation>
    </message>
    <message>
        <source>Select Default Controller Directory</source>
        <translation>Selecionar o diretório padrão de controladores</translation>
    </message>
    <message>
        <source>Template Directory:</source>
        <translation>Diretório de modelos:</translation>
    </message>
    <message>
        <source>Select Default Template Directory</source>
        <translation>Selecionar o diretório padrão de modelos</translation>
    </message>
    <message>
        <source>Turntable Directory:</source>
        <translation>Diretório de mesas giratórias:</translation>
    </message>
    <message>
        <source>Select Default Turntable Directory</source>
        <translation>Selecionar o diretório padrão de mesas giratórias</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Default Folder:</source>
        <translation>Pasta padrão:</translation>
    </message>
    <message>
        <source>File Suffix:</source>
        <translation>Sufixo do arquivo:</translation>
    </message>
    <message>
        <source>Integrated Web Server Settings</source>
        <translation>Configurações do servidor web integrado</translation>
    </message>
    <message>
        <source>Open HTML Output:</source>
        <translation>Abrir a saída HTML:</translation>
    </message>
    <message>
        <source>Use integrated web server</source>
        <translation>Usar o servidor web integrado</translation>
    </message>
    <message>
        <source>Network access:</source>
        <translation>Acesso à rede:</translation>
    </message>
    <message>
        <source>Only local host</source>
        <translation>Somente o host local</translation>
    </message>
    <message>
        <source>If selected, the web server listens only to the localhost address.</source>
        <translation>Se selecionado, o servidor web escuta apenas o endereço localhost.</translation>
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
        <translation>Configurações do editor de imagens/temas</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Caixa</translation>
    </message>
    <message>
        <source>Triangle</source>
        <translation>Triângulo</translation>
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
        <translation>Quadrático</translation>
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
        <translation>Filtro de interpolação:</translation>
    </message>
    <message>
        <source>A higher value gives you better quality in the preview windows but also requires more main memory.</source>
        <translation>Um valor mais alto oferece melhor qualidade nas janelas de visualização, mas também exige mais memória principal.</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Preview Image Size:</source>
        <translation>Tamanho da imagem de visualização:</translation>
    </message>
    <message>
        <source>Skin Editor:</source>
        <translation>Editor de temas:</translation>
    </message>
    <message>
        <source>Remember open properties panels</source>
        <translation>Lembrar os painéis de propriedades abertos</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>You need to restart the application to enable the selected language.</source>
        <translation>Você precisa reiniciar o aplicativo para ativar o idioma selecionado.</translation>
    </message>
    <message>
        <source>Closing:</source>
        <translation>Ao fechar:</translation>
    </message>
    <message>
        <source>Quit with last window closed</source>
        <translation>Sair ao fechar a última janela</translation>
    </message>
</context>
<context>
    <name>DialogObjectUserdata</name>
    <message>
        <source>User Data</source>
        <translation>Dados do usuário</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>Date and Time:</source>
        <translation>Data e hora:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>Direitos autorais:</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Information:</source>
        <translation>Informações:</translation>
    </message>
    <message>
        <source>Comment:</source>
        <translation>Comentário:</translation>
    </message>
</context>
<context>
    <name>DialogObjectViewingParameter</name>
    <message>
        <source>Control</source>
        <translation>Controle</translation>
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
        <translation>contínuo</translation>
    </message>
    <message>
        <source>reverse</source>
        <translation>inverso</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical:</translation>
    </message>
    <message>
        <source>Swap:</source>
        <translation>Trocar:</translation>
    </message>
    <message>
        <source>horizontal/vertical</source>
        <translation>horizontal/vertical</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Visualização padrão</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message>
        <source>Column:</source>
        <translation>Coluna:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>Reset default view</source>
        <translation>Redefinir a visualização padrão</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir para</translation>
    </message>
    <message>
        <source>Go to default view</source>
        <translation>Ir para a visualização padrão</translation>
    </message>
    <message>
        <source>Set</source>
        <translation>Definir</translation>
    </message>
    <message>
        <source>Apply current view as default view</source>
        <translation>Aplicar a visualização atual como padrão</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parâmetros de visualização</translation>
    </message>
    <message>
        <source>Default view</source>
        <translation>Visualização padrão</translation>
    </message>
    <message>
        <source>Do you want to save the current view as the default view for the object movie?</source>
        <translation>Deseja salvar a visualização atual como visualização padrão do filme de objeto?</translation>
    </message>
</context>
<context>
    <name>DialogSkin2</name>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Skin Editor</source>
        <translation>Editor de temas</translation>
    </message>
    <message>
        <source>Tree</source>
        <translation>Árvore</translation>
    </message>
    <message>
        <source>Editor</source>
        <translation>Editor</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>%1[*] - %2</source>
        <translation>%1[*] - %2</translation>
    </message>
    <message>
        <source>Cut Action</source>
        <translation>Recortar ação</translation>
    </message>
    <message>
        <source>Cut Actions</source>
        <translation>Recortar ações</translation>
    </message>
    <message>
        <source>Cut Modifier</source>
        <translation>Recortar modificador</translation>
    </message>
    <message>
        <source>Cut Modifiers</source>
        <translation>Recortar modificadores</translation>
    </message>
    <message>
        <source>Cut Elements</source>
        <translation>Recortar elementos</translation>
    </message>
    <message>
        <source>Cut Element &quot;%1&quot;</source>
        <translation>Recortar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Text Element via Paste</source>
        <translation>Criar elemento de texto ao colar</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Colar ações</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Colar ação</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Colar modificadores</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Colar modificador</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Colar elementos</translation>
    </message>
    <message>
        <source>Paste Element &quot;%1&quot;</source>
        <translation>Colar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Create Rectangle</source>
        <translation>Criar retângulo</translation>
    </message>
    <message>
        <source>Create Text Element</source>
        <translation>Criar elemento de texto</translation>
    </message>
    <message>
        <source>Create External Element</source>
        <translation>Criar elemento externo</translation>
    </message>
    <message>
        <source>Create Hotspot Template</source>
        <translation>Criar modelo de hotspot</translation>
    </message>
    <message>
        <source>Create Marker Element</source>
        <translation>Criar elemento marcador</translation>
    </message>
    <message>
        <source>Create Container</source>
        <translation>Criar contêiner</translation>
    </message>
    <message>
        <source>Import New Images</source>
        <translation>Importar novas imagens</translation>
    </message>
    <message>
        <source>Create Image Element</source>
        <translation>Criar elemento de imagem</translation>
    </message>
    <message>
        <source>Create Image Elements</source>
        <translation>Criar elementos de imagem</translation>
    </message>
    <message>
        <source>Import New Buttons</source>
        <translation>Importar novos botões</translation>
    </message>
    <message>
        <source>Create Button</source>
        <translation>Criar botão</translation>
    </message>
    <message>
        <source>Create Buttons</source>
        <translation>Criar botões</translation>
    </message>
    <message>
        <source>Import SVG</source>
        <translation>Importar SVG</translation>
    </message>
    <message>
        <source>Create SVG Element</source>
        <translation>Criar elemento SVG</translation>
    </message>
    <message>
        <source>Create SVG Elements</source>
        <translation>Criar elementos SVG</translation>
    </message>
    <message>
        <source>Import SWF</source>
        <translation>Importar SWF</translation>
    </message>
    <message>
        <source>Create Flash Element</source>
        <translation>Criar elemento Flash</translation>
    </message>
    <message>
        <source>Create Flash Elements</source>
        <translation>Criar elementos Flash</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Arquivos SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Arquivos SWF (*.swf)</translation>
    </message>
    <message>
        <source>Add Default Loading Bar</source>
        <translation>Adicionar barra de carregamento padrão</translation>
    </message>
    <message>
        <source>&lt;b&gt;Loading...$p%&lt;/b&gt;</source>
        <translation>&lt;b&gt;Carregando...$p%&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Desbloquear no editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Bloquear no editor</translation>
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
        <translation>Redimensionar elementos</translation>
    </message>
    <message>
        <source>Resize Element &quot;%1&quot;</source>
        <translation>Redimensionar elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Element &quot;%1&quot;</source>
        <translation>Excluir elemento &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Delete Elements</source>
        <translation>Excluir elementos</translation>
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
        <translation>Converter imagem &quot;%1&quot; em botão</translation>
    </message>
    <message>
        <source>Convert Images to Buttons</source>
        <translation>Converter imagens em botões</translation>
    </message>
    <message>
        <source>Align Elements</source>
        <translation>Alinhar elementos</translation>
    </message>
    <message>
        <source>Distribute Elements</source>
        <translation>Distribuir elementos</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Excluir todos os modificadores</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Excluir todas as ações</translation>
    </message>
    <message>
        <source>Create Action</source>
        <translation>Criar ação</translation>
    </message>
    <message>
        <source>Modify Action</source>
        <translation>Modificar ação</translation>
    </message>
    <message>
        <source>Rearrange Action</source>
        <translation>Reordenar ação</translation>
    </message>
    <message>
        <source>Delete Action</source>
        <translation>Excluir ação</translation>
    </message>
    <message>
        <source>Create Modifier</source>
        <translation>Criar modificador</translation>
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
        <translation>Excluir modificador</translation>
    </message>
    <message>
        <source>Modify Sound</source>
        <translation>Modificar som</translation>
    </message>
    <message>
        <source>Delete Sound</source>
        <translation>Excluir som</translation>
    </message>
    <message>
        <source>Modify Skin Settings</source>
        <translation>Modificar configurações do tema</translation>
    </message>
    <message>
        <source>Brambleworks Skin (*.bwsk)</source>
        <translation>Tema Brambleworks (*.bwsk)</translation>
    </message>
    <message>
        <source>Skin Editor: Unsaved changes</source>
        <translation>Editor de temas: alterações não salvas</translation>
    </message>
    <message>
        <source>Save changes in the skin?</source>
        <translation>Salvar as alterações no tema?</translation>
    </message>
    <message>
        <source>Open Skin</source>
        <translation>Abrir tema</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>This skin file was created with a newer version of Skyloom.
Some features may not work.</source>
        <translation>Este arquivo de tema foi criado com uma versão mais recente do Skyloom.
Alguns recursos podem não funcionar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Save Skin</source>
        <translation>Salvar tema</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Limpar menu</translation>
    </message>
    <message>
        <source>Add mp3 Sound</source>
        <translation>Adicionar som MP3</translation>
    </message>
    <message>
        <source>MP3 Sound (*.mp3)</source>
        <translation>Som MP3 (*.mp3)</translation>
    </message>
    <message>
        <source>Add Sounds</source>
        <translation>Adicionar sons</translation>
    </message>
    <message>
        <source>Add Sound</source>
        <translation>Adicionar som</translation>
    </message>
    <message>
        <source>Create SWF Element</source>
        <translation>Criar elemento SWF</translation>
    </message>
    <message>
        <source>No Marker Template</source>
        <translation>Nenhum modelo de marcador</translation>
    </message>
    <message>
        <source>You need to define a marker template with the element id &apos;markertemplate&apos;!</source>
        <translation>Você precisa definir um modelo de marcador com o ID de elemento &apos;markertemplate&apos;!</translation>
    </message>
    <message>
        <source>Create Marker from Tour Node</source>
        <translation>Criar marcador a partir do nó do tour</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>&amp;Selecionar</translation>
    </message>
    <message>
        <source>Selecting cursor.</source>
        <translation>Cursor de seleção.</translation>
    </message>
    <message>
        <source>C&amp;ontainer</source>
        <translation>C&amp;ontêiner</translation>
    </message>
    <message>
        <source>Draw container.</source>
        <translation>Desenhar contêiner.</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Retângulo</translation>
    </message>
    <message>
        <source>Draw rectangle.</source>
        <translation>Desenhar retângulo.</translation>
    </message>
    <message>
        <source>&amp;Text</source>
        <translation>&amp;Texto</translation>
    </message>
    <message>
        <source>Draw text field.</source>
        <translation>Desenhar campo de texto.</translation>
    </message>
    <message>
        <source>&amp;Image</source>
        <translation>&amp;Imagem</translation>
    </message>
    <message>
        <source>Add image.</source>
        <translation>Adicionar imagem.</translation>
    </message>
    <message>
        <source>&amp;Button</source>
        <translation>&amp;Botão</translation>
    </message>
    <message>
        <source>Add button.</source>
        <translation>Adicionar botão.</translation>
    </message>
    <message>
        <source>SV&amp;G</source>
        <translation>SV&amp;G</translation>
    </message>
    <message>
        <source>Add Scalable Vector Graphics.</source>
        <translation>Adicionar gráficos vetoriais escaláveis.</translation>
    </message>
    <message>
        <source>SW&amp;F</source>
        <translation>SW&amp;F</translation>
    </message>
    <message>
        <source>Add Flash SWF element.</source>
        <translation>Adicionar elemento Flash SWF.</translation>
    </message>
    <message>
        <source>&amp;External</source>
        <translation>&amp;Externo</translation>
    </message>
    <message>
        <source>Add external image or SWF.</source>
        <translation>Adicionar imagem ou SWF externo.</translation>
    </message>
    <message>
        <source>&amp;Hotspot</source>
        <translation>&amp;Hotspot</translation>
    </message>
    <message>
        <source>Add hotspot template.</source>
        <translation>Adicionar modelo de hotspot.</translation>
    </message>
    <message>
        <source>Top Edges</source>
        <translation>Bordas superiores</translation>
    </message>
    <message>
        <source>Vertical Centers</source>
        <translation>Centros verticais</translation>
    </message>
    <message>
        <source>Bottom Edges</source>
        <translation>Bordas inferiores</translation>
    </message>
    <message>
        <source>Left Edges</source>
        <translation>Bordas esquerdas</translation>
    </message>
    <message>
        <source>Horizontal Centers</source>
        <translation>Centros horizontais</translation>
    </message>
    <message>
        <source>Right Edges</source>
        <translation>Bordas direitas</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Mouse sobre</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Selecionado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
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
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Create a new Skin.</source>
        <translation>Criar um novo tema.</translation>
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
        <translation>Importar tema...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Export Skin as...</source>
        <translation>Exportar tema como...</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Cut the current selection&apos;s contents to the clipboard.</source>
        <translation>Recortar o conteúdo da seleção atual para a área de transferência.</translation>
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
        <translation>Copiar o conteúdo da seleção atual para a área de transferência.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Paste the clipboard&apos;s contents into the current selection.</source>
        <translation>Colar o conteúdo da área de transferência na seleção atual.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Lock/Unlock selected items in the editor.</source>
        <translation>Bloquear/desbloquear os itens selecionados no editor.</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Snap to Grid</source>
        <translation>Ajustar à grade</translation>
    </message>
    <message>
        <source>Snap to Guides</source>
        <translation>Ajustar às guias</translation>
    </message>
    <message>
        <source>Reattach Tree View</source>
        <translation>Reacoplar a visualização em árvore</translation>
    </message>
    <message>
        <source>Detach Tree View</source>
        <translation>Desacoplar a visualização em árvore</translation>
    </message>
    <message>
        <source>Reattach Properties View</source>
        <translation>Reacoplar a visualização de propriedades</translation>
    </message>
    <message>
        <source>Detach Properties View</source>
        <translation>Desacoplar a visualização de propriedades</translation>
    </message>
    <message>
        <source>Compact Tree View</source>
        <translation>Visualização em árvore compacta</translation>
    </message>
    <message>
        <source>Properties Solo Mode</source>
        <translation>Modo de propriedades único</translation>
    </message>
    <message>
        <source>Show Actions</source>
        <translation>Mostrar ações</translation>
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
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>Add Sound...</source>
        <translation>Adicionar som...</translation>
    </message>
    <message>
        <source>Add the default loading bar to the current skin.</source>
        <translation>Adicionar a barra de carregamento padrão ao tema atual.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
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
        <translation>Visualização em árvore</translation>
    </message>
    <message>
        <source>Properties View</source>
        <translation>Visualização de propriedades</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close the Skin Editor.</source>
        <translation>Fechar o editor de temas.</translation>
    </message>
    <message>
        <source>Error writing file &apos;%1&apos;: %2</source>
        <translation>Erro ao gravar o arquivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>The skin is opened without the parts that cannot be read.</source>
        <translation>O tema é aberto sem as partes que não puderam ser lidas.</translation>
    </message>
</context>
<context>
    <name>DlgCreateObjectDroplet</name>
    <message>
        <source>Create Droplet</source>
        <translation>Criar Droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>Processamento de imagem</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parâmetros de visualização</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dados do usuário</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>Salvar valores nos arquivos de projeto</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>Não gerar saída</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation>Forçar o Spinforge para o primeiro plano</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Janela de confirmação:</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>Criar...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Nome do Droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>O Droplet &apos;%1&apos; já existe! Escolha um nome diferente.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Erro ao criar o Droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>DlgObjectAbout</name>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informações legais</translation>
    </message>
    <message>
        <source>Redide Doduv Ezeroza</source>
        <translation>Redide Doduv Ezeroza</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Revision</source>
        <translation>Revisão</translation>
    </message>
    <message>
        <source>Commit:</source>
        <translation>Commit:</translation>
    </message>
    <message>
        <source>Help:</source>
        <translation>Ajuda:</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ajuda</translation>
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
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Câmera</translation>
    </message>
    <message>
        <source>Turntable</source>
        <translation>Mesa giratória</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Camera/Turntable Control</source>
        <translation>Controle da câmera/mesa giratória</translation>
    </message>
    <message>
        <source>Ca&amp;pture</source>
        <translation>Ca&amp;pturar</translation>
    </message>
    <message>
        <source>Take a test shot.</source>
        <translation>Fazer uma foto de teste.</translation>
    </message>
    <message>
        <source>Toggle &amp;Liveview</source>
        <translation>Alternar visualização ao &amp;vivo</translation>
    </message>
    <message>
        <source>Turn liveview on/off.</source>
        <translation>Ligar/desligar a visualização ao vivo.</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>&amp;Reshoot</source>
        <translation>&amp;Refazer foto</translation>
    </message>
    <message>
        <source>Reshoot current image.</source>
        <translation>Refazer a foto da imagem atual.</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Column: </source>
        <translation>Coluna: </translation>
    </message>
    <message>
        <source>Row: </source>
        <translation>Linha: </translation>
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
        <translation>Girar imagens:</translation>
    </message>
    <message>
        <source>Display Mode:</source>
        <translation>Modo de exibição:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Realces</translation>
    </message>
    <message>
        <source>Shadows</source>
        <translation>Sombras</translation>
    </message>
    <message>
        <source>Detach Preview</source>
        <translation>Desacoplar visualização</translation>
    </message>
    <message>
        <source>Detach liveview to floating window.</source>
        <translation>Desacoplar a visualização ao vivo para uma janela flutuante.</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Connect Camera</source>
        <translation>Conectar câmera</translation>
    </message>
    <message>
        <source>Connect Turntable</source>
        <translation>Conectar mesa giratória</translation>
    </message>
    <message>
        <source>Camera:</source>
        <translation>Câmera:</translation>
    </message>
    <message>
        <source>Turntable:</source>
        <translation>Mesa giratória:</translation>
    </message>
    <message>
        <source>Edit User Data</source>
        <translation>Editar dados do usuário</translation>
    </message>
    <message>
        <source>Project File:</source>
        <translation>Arquivo de projeto:</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Novo projeto</translation>
    </message>
    <message>
        <source>Numbered Folders</source>
        <translation>Pastas numeradas</translation>
    </message>
    <message>
        <source>Automatically chooses a folder name.</source>
        <translation>Escolhe automaticamente um nome de pasta.</translation>
    </message>
    <message>
        <source>Template:</source>
        <translation>Modelo:</translation>
    </message>
    <message>
        <source>Image Path</source>
        <translation>Caminho das imagens</translation>
    </message>
    <message>
        <source>Image Path:</source>
        <translation>Caminho das imagens:</translation>
    </message>
    <message>
        <source>Rows:</source>
        <translation>Linhas:</translation>
    </message>
    <message>
        <source>States:</source>
        <translation>Estados:</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Colunas:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensões:</translation>
    </message>
    <message>
        <source>Capture:</source>
        <translation>Captura:</translation>
    </message>
    <message>
        <source>Row:</source>
        <translation>Linha:</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>More Options</source>
        <translation>Mais opções</translation>
    </message>
    <message>
        <source>Trigger</source>
        <translation>Disparo</translation>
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
        <translation>Disparo:</translation>
    </message>
    <message>
        <source>Delay before Trigger:</source>
        <translation>Atraso antes do disparo:</translation>
    </message>
    <message>
        <source>Delay after Trigger:</source>
        <translation>Atraso depois do disparo:</translation>
    </message>
    <message>
        <source>Image Source</source>
        <translation>Origem das imagens</translation>
    </message>
    <message>
        <source>Watched Folder</source>
        <translation>Pasta monitorada</translation>
    </message>
    <message>
        <source>Watched Folder:</source>
        <translation>Pasta monitorada:</translation>
    </message>
    <message>
        <source>Watched Folder for input images</source>
        <translation>Pasta monitorada para as imagens de entrada</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Link</translation>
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
        <translation>Armazenamento:</translation>
    </message>
    <message>
        <source>Shoot to RAM</source>
        <translation>Fotografar na RAM</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Interleaved</source>
        <translation>Intercalado</translation>
    </message>
    <message>
        <source>Rename Image Files:</source>
        <translation>Renomear arquivos de imagem:</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Padrão:</translation>
    </message>
    <message>
        <source>Image Source:</source>
        <translation>Origem das imagens:</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Configurações da câmera</translation>
    </message>
    <message>
        <source>Exposure Program:</source>
        <translation>Programa de exposição:</translation>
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
        <translation>Balanço de branco:</translation>
    </message>
    <message>
        <source>Image Format:</source>
        <translation>Formato de imagem:</translation>
    </message>
    <message>
        <source>Compression:</source>
        <translation>Compressão:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Table Setup</source>
        <translation>Configuração da mesa giratória</translation>
    </message>
    <message>
        <source>Detach table control to floating window.</source>
        <translation>Desacoplar o controle da mesa giratória para uma janela flutuante.</translation>
    </message>
    <message>
        <source>Table Control</source>
        <translation>Controle da mesa giratória</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Single Step</source>
        <translation>Passo a passo</translation>
    </message>
    <message>
        <source>Abort Capture</source>
        <translation>Interromper captura</translation>
    </message>
    <message>
        <source>Image Size:</source>
        <translation>Tamanho da imagem:</translation>
    </message>
    <message>
        <source>Reattach Preview</source>
        <translation>Reacoplar visualização</translation>
    </message>
    <message>
        <source>Attach liveview to main window.</source>
        <translation>Acoplar a visualização ao vivo à janela principal.</translation>
    </message>
    <message>
        <source>Attach table control to main window.</source>
        <translation>Acoplar o controle da mesa giratória à janela principal.</translation>
    </message>
    <message>
        <source>&lt;default&gt;</source>
        <translation>&lt;padrão&gt;</translation>
    </message>
    <message>
        <source>You can also use user data fields like title or author (all lowercase).</source>
        <translation>Você também pode usar campos de dados do usuário, como title ou author (tudo em minúsculas).</translation>
    </message>
    <message>
        <source>Less Options</source>
        <translation>Menos opções</translation>
    </message>
    <message>
        <source>State %1</source>
        <translation>Estado %1</translation>
    </message>
    <message>
        <source>No Camera connected!</source>
        <translation>Nenhuma câmera conectada!</translation>
    </message>
    <message>
        <source>No Turntable connected!</source>
        <translation>Nenhuma mesa giratória conectada!</translation>
    </message>
    <message>
        <source>Please choose the image path first.</source>
        <translation>Escolha primeiro o caminho das imagens.</translation>
    </message>
    <message>
        <source>In Quickshoot mode the camera is triggered from your turntable.</source>
        <translation>No modo de disparo rápido, a câmera é disparada pela mesa giratória.</translation>
    </message>
    <message>
        <source>Please make sure, that you have a trigger connection from your table to the camera!</source>
        <translation>Verifique se existe uma conexão de disparo da mesa para a câmera!</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Disconnect Camera</source>
        <translation>Desconectar câmera</translation>
    </message>
    <message>
        <source>Disconnect Turntable</source>
        <translation>Desconectar mesa giratória</translation>
    </message>
    <message>
        <source>Ctrl+Shift+P</source>
        <translation>Ctrl+Shift+P</translation>
    </message>
    <message>
        <source>No camera found. Connect a camera over USB and switch it on.</source>
        <translation>Nenhuma câmera encontrada. Conecte uma câmera via USB e ligue-a.</translation>
    </message>
</context>
<context>
    <name>EditGuideDialog</name>
    <message>
        <source>Guide</source>
        <translation>Guia</translation>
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
        <translation>Porcentagem</translation>
    </message>
    <message>
        <source>Mirrored</source>
        <translation>Espelhado</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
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
        <translation>Posição:</translation>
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
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Excluir todos os modificadores</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Excluir todas as ações</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>The output has no file name.</source>
        <translation>A saída não tem nome de arquivo.</translation>
    </message>
    <message>
        <source>Can not encode hotspot picture &apos;%1&apos;</source>
        <translation>Não foi possível codificar a imagem de hotspots &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not load the skin &apos;%1&apos;: %2</source>
        <translation>Não foi possível carregar o tema &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The output is not written: the skin &apos;%1&apos; cannot be read whole.</source>
        <translation>A saída não é gravada: não foi possível ler o tema &apos;%1&apos; por inteiro.</translation>
    </message>
    <message>
        <source>Can not read from file &apos;%1&apos;</source>
        <translation>Não foi possível ler do arquivo &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Can not write file &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar o arquivo &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The pictures have no size: the crop rectangle is empty.</source>
        <translation>As imagens não têm tamanho: o retângulo de corte está vazio.</translation>
    </message>
    <message>
        <source>The player window has no size.</source>
        <translation>A janela do player não tem tamanho.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>As imagens publicadas não teriam tamanho.</translation>
    </message>
    <message>
        <source>The output is not written: its player window of %1 x %2 pixels is too large. The pictures are made at the window&apos;s size, and a side may be at most %3 pixels.</source>
        <translation>A saída não é gravada: sua janela do player de %1 x %2 pixels é grande demais. As imagens são criadas no tamanho da janela, e um lado pode ter no máximo %3 pixels.</translation>
    </message>
    <message>
        <source>The output is not written: the width of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>A saída não é gravada: a largura da sua janela do player, &quot;%1&quot;, não é um número inteiro de pixels de 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: the height of its player window, &quot;%1&quot;, is not a whole number of pixels from 1 to %2.</source>
        <translation>A saída não é gravada: a altura da sua janela do player, &quot;%1&quot;, não é um número inteiro de pixels de 1 a %2.</translation>
    </message>
    <message>
        <source>The output is not written: its pictures would be %1 x %2 pixels; a side may be at most %3 pixels.</source>
        <translation>A saída não é gravada: suas imagens teriam %1 x %2 pixels; um lado pode ter no máximo %3 pixels.</translation>
    </message>
    <message>
        <source>The export was cancelled.</source>
        <translation>A exportação foi cancelada.</translation>
    </message>
    <message>
        <source>Adding Images</source>
        <translation>Adicionando imagens</translation>
    </message>
    <message>
        <source>Tile Images</source>
        <translation>Dividindo imagens em blocos</translation>
    </message>
    <message>
        <source>The movie is not written: a picture cannot be read.</source>
        <translation>O filme não é gravado: não foi possível ler uma imagem.</translation>
    </message>
    <message>
        <source>Can not write the movie&apos;s pictures: %1</source>
        <translation>Não foi possível gravar as imagens do filme: %1</translation>
    </message>
    <message>
        <source>The skin text &quot;%1&quot; was stopped: %2</source>
        <translation>O texto do tema &quot;%1&quot; foi interrompido: %2</translation>
    </message>
</context>
<context>
    <name>Flash</name>
    <message>
        <source>Skin not found</source>
        <translation>Tema não encontrado</translation>
    </message>
    <message>
        <source>Unable to open skin &apos;%1&apos;</source>
        <translation>Não foi possível abrir o tema &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>Flash Export</name>
    <message>
        <source>Adding Images</source>
        <translation>Adicionando imagens</translation>
    </message>
    <message>
        <source>Create Flash output</source>
        <translation>Criar saída Flash</translation>
    </message>
    <message>
        <source>The output has no file name.</source>
        <translation>A saída não tem nome de arquivo.</translation>
    </message>
    <message>
        <source>The Flash player template &apos;%1&apos; cannot be read.</source>
        <translation>Não foi possível ler o modelo do player Flash &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The published pictures would have no size.</source>
        <translation>As imagens publicadas não teriam tamanho.</translation>
    </message>
    <message>
        <source>Writing File</source>
        <translation>Gravando arquivo</translation>
    </message>
</context>
<context>
    <name>FlashFile</name>
    <message>
        <source>A part of the movie cannot be made.</source>
        <translation>Não foi possível criar uma parte do filme.</translation>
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
        <translation>Porcentagem</translation>
    </message>
</context>
<context>
    <name>HTML5 Export</name>
    <message>
        <source>Image Export</source>
        <translation>Exportação de imagens</translation>
    </message>
    <message>
        <source>Hotspot Export</source>
        <translation>Exportação de hotspots</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>A sequence pattern is a script expression evaluated once for every slot of the grid; its value is the file name of that slot&apos;s picture, relative to the input folder. These names are set for each evaluation:</source>
        <translation>Um padrão de sequência é uma expressão de script avaliada uma vez para cada posição da grade; seu valor é o nome do arquivo da imagem dessa posição, relativo à pasta de entrada. Em cada avaliação estes nomes estão definidos:</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>the slot&apos;s position, each counted from 0</source>
        <translation>a posição na grade, cada uma contada a partir de 0</translation>
    </message>
    <message>
        <source>the size of the grid</source>
        <translation>o tamanho da grade</translation>
    </message>
    <message>
        <source>&lt;code&gt;text&lt;/code&gt; padded on the left with &lt;code&gt;fill&lt;/code&gt; (a blank when left out) to &lt;code&gt;width&lt;/code&gt; characters; &lt;code&gt;fill&lt;/code&gt; is the same function</source>
        <translation>&lt;code&gt;text&lt;/code&gt; preenchido à esquerda com &lt;code&gt;fill&lt;/code&gt; (um espaço se omitido) até &lt;code&gt;width&lt;/code&gt; caracteres; &lt;code&gt;fill&lt;/code&gt; é a mesma função</translation>
    </message>
    <message>
        <source>the same, padded on the right</source>
        <translation>o mesmo, preenchido à direita</translation>
    </message>
    <message>
        <source>the project&apos;s metadata, where it is known</source>
        <translation>os metadados do projeto, quando conhecidos</translation>
    </message>
    <message>
        <source>Examples for a grid of 36 columns and 2 rows:</source>
        <translation>Exemplos para uma grade de 36 colunas e 2 linhas:</translation>
    </message>
    <message>
        <source>Column %1, Row %2</source>
        <translation>Coluna %1, linha %2</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>The Input window shows the names the pattern gives for the first and the last slots while you type. A pattern that runs too long or gives no text shows an error text instead of a name.</source>
        <translation>A janela Entrada mostra, enquanto você digita, os nomes que o padrão dá para a primeira e a última posição. Um padrão que demora demais ou não dá nenhum texto mostra um texto de erro no lugar de um nome.</translation>
    </message>
    <message>
        <source>en</source>
        <extracomment>The language code of this catalogue, for the help page&apos;s lang attribute.</extracomment>
        <translation>pt-BR</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>A project arranges the photographs of an object in a grid: columns are the positions around the object, rows the elevations, states variants of the object. Everything else about the movie (processing, viewing parameters, metadata, hotspots and outputs) is stored in the project file (&lt;code&gt;.sfgr&lt;/code&gt;).</source>
        <translation>Um projeto organiza as fotografias de um objeto em uma grade: as colunas são as posições ao redor do objeto, as linhas as elevações, os estados variantes do objeto. Todo o resto do filme (processamento, parâmetros de visualização, metadados, hotspots e saídas) fica salvo no arquivo de projeto (&lt;code&gt;.sfgr&lt;/code&gt;).</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Sequence patterns</source>
        <translation>Padrões de sequência</translation>
    </message>
    <message>
        <source>Counting positions</source>
        <translation>Contagem das posições</translation>
    </message>
    <message>
        <source>Drawing masks and hotspots</source>
        <translation>Desenhar máscaras e hotspots</translation>
    </message>
    <message>
        <source>Update checks</source>
        <translation>Verificação de atualizações</translation>
    </message>
    <message>
        <source>The Input window chooses where the pictures come from:</source>
        <translation>A janela Entrada escolhe de onde vêm as imagens:</translation>
    </message>
    <message>
        <source>&lt;b&gt;Individual Images&lt;/b&gt;: pictures are added and arranged in the Light Table window (Input › Open Light Table or the main window&apos;s Light Table button).</source>
        <translation>&lt;b&gt;Imagens individuais&lt;/b&gt;: as imagens são adicionadas e organizadas na janela Mesa de luz (Entrada › Abrir mesa de luz ou o botão Mesa de luz da janela principal).</translation>
    </message>
    <message>
        <source>&lt;b&gt;Image Sequence&lt;/b&gt;: the pictures of a folder whose file names follow a pattern; every slot of the grid gets the name the pattern gives for it.</source>
        <translation>&lt;b&gt;Sequência de imagens&lt;/b&gt;: as imagens de uma pasta cujos nomes de arquivo seguem um padrão; cada posição da grade recebe o nome que o padrão dá a ela.</translation>
    </message>
    <message>
        <source>Columns, rows and states are counted from 0 wherever a position is shown: in the Input window&apos;s pattern preview, in the Light Table&apos;s tool tips and in its state list.</source>
        <translation>Colunas, linhas e estados são contados a partir de 0 onde quer que uma posição seja mostrada: na visualização do padrão da janela Entrada, nas dicas da mesa de luz e na sua lista de estados.</translation>
    </message>
    <message>
        <source>Mask polygons (Image Processing, Masks) and hotspot polygons and points (Hotspot Editor) start with a &lt;b&gt;double-click&lt;/b&gt; on the picture. A polygon&apos;s further corners follow with single clicks; a right-click ends it.</source>
        <translation>Os polígonos de máscara (Processamento de imagem, Máscaras) e os polígonos e pontos de hotspot (Editor de hotspots) começam com um &lt;b&gt;clique duplo&lt;/b&gt; na imagem. Os demais vértices de um polígono seguem com cliques simples; um clique direito o termina.</translation>
    </message>
    <message>
        <source>Help › Check for Updates reads an update feed (an HTTPS address). No feed is set by default, so no check runs on its own. To use one, enter its address as &lt;code&gt;url&lt;/code&gt; in the &lt;code&gt;[versioncheck]&lt;/code&gt; section of the program&apos;s settings file, %1:</source>
        <translation>Ajuda › Verificar atualizações lê um feed de atualizações (um endereço HTTPS). Nenhum feed é definido por padrão, então nenhuma verificação roda sozinha. Para usar um, digite o endereço dele como &lt;code&gt;url&lt;/code&gt; na seção &lt;code&gt;[versioncheck]&lt;/code&gt; do arquivo de configurações do programa, %1:</translation>
    </message>
    <message>
        <source>the feed&apos;s HTTPS address</source>
        <translation>o endereço HTTPS do feed</translation>
    </message>
    <message>
        <source>Without a window the program creates the outputs of a project file, or of a folder of pictures poured into a template project:</source>
        <translation>Sem janela, o programa cria as saídas de um arquivo de projeto, ou de uma pasta de imagens colocada em um projeto modelo:</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opções</translation>
    </message>
    <message>
        <source>picture-folder</source>
        <translation>pasta-de-imagens</translation>
    </message>
    <message>
        <source>Option</source>
        <translation>Opção</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>show the image-processing, viewing-parameters or user-data dialog first</source>
        <translation>mostrar primeiro a caixa de diálogo de processamento de imagem, de parâmetros de visualização ou de dados do usuário</translation>
    </message>
    <message>
        <source>write the project file into the picture folder</source>
        <translation>gravar o arquivo de projeto na pasta de imagens</translation>
    </message>
    <message>
        <source>create no outputs</source>
        <translation>não criar saídas</translation>
    </message>
    <message>
        <source>let outputs be written outside the project&apos;s folder; without it such an output is refused</source>
        <translation>permitir que as saídas sejam gravadas fora da pasta do projeto; sem esta opção, essa saída é recusada</translation>
    </message>
    <message>
        <source>log to spinforge.log in the current folder</source>
        <translation>registrar em spinforge.log na pasta atual</translation>
    </message>
    <message>
        <source>An export never replaces a file the project reads (its pictures, the project file, hotspot masks, the skin or the page template).</source>
        <translation>Uma exportação nunca substitui um arquivo que o projeto lê (suas imagens, o arquivo de projeto, as máscaras de hotspots, o tema ou o modelo de página).</translation>
    </message>
    <message>
        <source>Batch export</source>
        <translation>Exportação em lote</translation>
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
        <translation>Ponto</translation>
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
        <translation>ID do tema</translation>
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
        <translation>Ponto</translation>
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
        <translation>Não foi possível ler a imagem de hotspots &apos;%1&apos;. Ela será mantida como está, a menos que você pinte sobre esta imagem.</translation>
    </message>
    <message>
        <source>The hotspot picture &apos;%1&apos; is %2 x %3 pixels, the picture %4 x %5. The overlapping part is shown; the file is kept as it is unless you paint on this picture.</source>
        <translation>A imagem de hotspots &apos;%1&apos; tem %2 x %3 pixels, e a imagem, %4 x %5. A parte sobreposta é exibida; o arquivo é mantido como está, a menos que você pinte sobre esta imagem.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplate</name>
    <message>
        <source>The file name &apos;%1&apos; leaves the output folder.</source>
        <translation>O nome de arquivo &apos;%1&apos; sai da pasta de saída.</translation>
    </message>
    <message>
        <source>The page and its files would be larger than %1 MB.</source>
        <translation>A página e seus arquivos ultrapassariam %1 MB.</translation>
    </message>
    <message>
        <source>A preview picture of %1 x %2 pixels is too large: no side may exceed %3 pixels.</source>
        <translation>Uma imagem de visualização de %1 x %2 pixels é grande demais: nenhum lado pode exceder %3 pixels.</translation>
    </message>
    <message>
        <source>(a value without text)</source>
        <translation>(um valor sem texto)</translation>
    </message>
    <message>
        <source>The template would make more than %1 files.</source>
        <translation>O modelo criaria mais de %1 arquivos.</translation>
    </message>
    <message>
        <source>The template would add more than %1 files.</source>
        <translation>O modelo adicionaria mais de %1 arquivos.</translation>
    </message>
</context>
<context>
    <name>HtmlTemplateForm</name>
    <message>
        <source>Any File (*.*)</source>
        <translation>Qualquer arquivo (*.*)</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Background Color</source>
        <translation>Cor de fundo</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Borderless Fullscreen</source>
        <translation>Tela cheia sem bordas</translation>
    </message>
    <message>
        <source>Flash fallback player</source>
        <translation>Player Flash alternativo</translation>
    </message>
    <message>
        <source>Flash Object Movie</source>
        <translation>Filme de objeto Flash</translation>
    </message>
    <message>
        <source>Flash Object</source>
        <translation>Objeto Flash</translation>
    </message>
    <message>
        <source>Prefer Flash if available</source>
        <translation>Preferir Flash se disponível</translation>
    </message>
    <message>
        <source>Show User Data Table</source>
        <translation>Mostrar tabela de dados do usuário</translation>
    </message>
    <message>
        <source>Include User Data Table</source>
        <translation>Incluir tabela de dados do usuário</translation>
    </message>
    <message>
        <source>Table Border Color</source>
        <translation>Cor da borda da tabela</translation>
    </message>
    <message>
        <source>Table Text Color</source>
        <translation>Cor do texto da tabela</translation>
    </message>
    <message>
        <source>Table Background Color</source>
        <translation>Cor de fundo da tabela</translation>
    </message>
    <message>
        <source>Embedded XML</source>
        <translation>XML incorporado</translation>
    </message>
    <message>
        <source>Create HTML5 Cache Manifest</source>
        <translation>Criar manifesto de cache HTML5</translation>
    </message>
    <message>
        <source>Advanced Options:</source>
        <translation>Opções avançadas:</translation>
    </message>
    <message>
        <source>Enable JavaScript Interface</source>
        <translation>Ativar interface JavaScript</translation>
    </message>
    <message>
        <source>&lt;b&gt;Brambleworks Package&lt;/b&gt;</source>
        <translation>&lt;b&gt;Pacote Brambleworks&lt;/b&gt;</translation>
    </message>
    <message>
        <source>All files of the output in one package file, for the integrated web server and for sharing.</source>
        <translation>Todos os arquivos da saída em um único arquivo de pacote, para o servidor web integrado e para compartilhar.</translation>
    </message>
    <message>
        <source>Show QuickTime Controller</source>
        <translation>Mostrar controlador do QuickTime</translation>
    </message>
    <message>
        <source>Use DevalVR</source>
        <translation>Usar DevalVR</translation>
    </message>
    <message>
        <source>The sound plays in the page&apos;s own audio player.</source>
        <translation>O som é reproduzido no player de áudio da própria página.</translation>
    </message>
    <message>
        <source>Embed Sound File</source>
        <translation>Incorporar arquivo de som</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Arquivo de som</translation>
    </message>
    <message>
        <source>Sound Title</source>
        <translation>Título do som</translation>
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
        <translation>Não há tema para gerar.</translation>
    </message>
    <message>
        <source>These skin files could not be written: %1</source>
        <translation>Não foi possível gravar estes arquivos do tema: %1</translation>
    </message>
    <message>
        <source>The skin image folder &quot;%1&quot; must be a folder relative to the skin script.</source>
        <translation>A pasta de imagens do tema &quot;%1&quot; precisa ser uma pasta relativa ao script do tema.</translation>
    </message>
</context>
<context>
    <name>LevelsParams</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Reset Levels.</source>
        <translation>Redefinir níveis.</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balanço de branco</translation>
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
        <translation>Escolher uma cor neutra.</translation>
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
        <translation>Processamento de imagem %1</translation>
    </message>
    <message>
        <source>Viewing Parameters %1</source>
        <translation>Parâmetros de visualização %1</translation>
    </message>
    <message>
        <source>User Data %1</source>
        <translation>Dados do usuário %1</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Criar um novo projeto.</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>Abrir projeto.</translation>
    </message>
</context>
<context>
    <name>MaskParams</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Pick a mask color from the image.</source>
        <translation>Escolher uma cor de máscara na imagem.</translation>
    </message>
    <message>
        <source>Feather:</source>
        <translation>Suavizar borda:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Mask from Border</source>
        <translation>Máscara a partir das bordas</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Active Polygon</source>
        <translation>Polígono ativo</translation>
    </message>
    <message>
        <source>Reuse in all columns</source>
        <translation>Reutilizar em todas as colunas</translation>
    </message>
    <message>
        <source>Reuse in all rows</source>
        <translation>Reutilizar em todas as linhas</translation>
    </message>
    <message>
        <source>Reuse in all states</source>
        <translation>Reutilizar em todos os estados</translation>
    </message>
    <message>
        <source>Copy mask to all columns.</source>
        <translation>Copiar a máscara para todas as colunas.</translation>
    </message>
    <message>
        <source>Copy mask to all rows.</source>
        <translation>Copiar a máscara para todas as linhas.</translation>
    </message>
    <message>
        <source>Copy mask to all states.</source>
        <translation>Copiar a máscara para todos os estados.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every column.</source>
        <translation>Isso criará uma cópia da máscara em cada coluna.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every row.</source>
        <translation>Isso criará uma cópia da máscara em cada linha.</translation>
    </message>
    <message>
        <source>This will create a copy of the mask in every state.</source>
        <translation>Isso criará uma cópia da máscara em cada estado.</translation>
    </message>
    <message>
        <source>Copy Mask</source>
        <translation>Copiar máscara</translation>
    </message>
    <message>
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message>
        <source>Double-click on the picture to start a polygon, click to add corners, right-click to finish it.</source>
        <translation>Clique duas vezes na imagem para começar um polígono, clique para adicionar vértices e clique com o botão direito para terminá-lo.</translation>
    </message>
</context>
<context>
    <name>ModifierEditor</name>
    <message>
        <source>Modifier Settings</source>
        <translation>Configurações do modificador</translation>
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
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Factor:</source>
        <translation>Fator:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Deslocamento:</translation>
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
        <translation>Origem</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Fator</translation>
    </message>
    <message>
        <source>Offset</source>
        <translation>Deslocamento</translation>
    </message>
</context>
<context>
    <name>ObjectControlLightTable</name>
    <message>
        <source>Reshoot</source>
        <translation>Refazer foto</translation>
    </message>
    <message>
        <source>Reshooting not possible!</source>
        <translation>Não é possível refazer a foto!</translation>
    </message>
    <message>
        <source>Show in Preview Window</source>
        <translation>Mostrar na janela de visualização</translation>
    </message>
</context>
<context>
    <name>ObjectControlType</name>
    <message>
        <source>Grabber/Scroller</source>
        <translation>Arrastar/rolar</translation>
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
        <translation>Largura da imagem: %1, Flash %2</translation>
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
        <translation>Largura da imagem: %1</translation>
    </message>
</context>
<context>
    <name>ObjectInputType</name>
    <message>
        <source>Individual Images</source>
        <translation>Imagens individuais</translation>
    </message>
    <message>
        <source>Image Strip</source>
        <translation>Faixa de imagens</translation>
    </message>
    <message>
        <source>QuickTime VR</source>
        <translation>QuickTime VR</translation>
    </message>
    <message>
        <source>Image Sequence</source>
        <translation>Sequência de imagens</translation>
    </message>
</context>
<context>
    <name>ObjectLightTable</name>
    <message>
        <source>File: %1
Size: %2 x %3</source>
        <translation>Arquivo: %1
Tamanho: %2 x %3</translation>
    </message>
    <message>
        <source>Column %1, Row %2, State %3</source>
        <translation>Coluna %1, linha %2, estado %3</translation>
    </message>
    <message>
        <source>Invert order</source>
        <translation>Inverter ordem</translation>
    </message>
    <message>
        <source>Sort by filename</source>
        <translation>Ordenar por nome de arquivo</translation>
    </message>
    <message>
        <source>Move pictures</source>
        <translation>Mover imagens</translation>
    </message>
    <message>
        <source>Looking for pictures</source>
        <translation>Procurando imagens</translation>
    </message>
    <message>
        <source>Adding pictures</source>
        <translation>Adicionando imagens</translation>
    </message>
    <message>
        <source>Add pictures</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message>
        <source>Add Images</source>
        <translation>Adicionar imagens</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) are no pictures and were left out:
%1</source>
        <translation>
            <numerusform>%n arquivo não é uma imagem e foi deixado de fora:
%1</numerusform>
            <numerusform>%n arquivos não são imagens e foram deixados de fora:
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
            <numerusform>Não foi possível ler %n imagem, que aparece como espaço reservado:
%1</numerusform>
            <numerusform>Não foi possível ler %n imagens, que aparecem como espaços reservados:
%1</numerusform>
        </translation>
    </message>
    <message>
        <source>Remove pictures</source>
        <translation>Remover imagens</translation>
    </message>
</context>
<context>
    <name>ObjectMainWindow</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>Criar um novo projeto.</translation>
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
        <translation>Abrir projeto.</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save project.</source>
        <translation>Salvar projeto.</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Salvar como...</translation>
    </message>
    <message>
        <source>Save project with a different name.</source>
        <translation>Salvar o projeto com outro nome.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Save as Default</source>
        <translation>Salvar como padrão</translation>
    </message>
    <message>
        <source>Save the current settings as default.</source>
        <translation>Salvar as configurações atuais como padrão.</translation>
    </message>
    <message>
        <source>&amp;Reset Default</source>
        <translation>&amp;Redefinir padrão</translation>
    </message>
    <message>
        <source>Reset current default settings to the systems default settings.</source>
        <translation>Redefinir as configurações padrão atuais para as configurações padrão do sistema.</translation>
    </message>
    <message>
        <source>Save as Droplet...</source>
        <translation>Salvar como Droplet...</translation>
    </message>
    <message>
        <source>Save as a Droplet</source>
        <translation>Salvar como Droplet</translation>
    </message>
    <message>
        <source>Save as Template...</source>
        <translation>Salvar como modelo...</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Configurações...</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <translation>&amp;Sobre o %1</translation>
    </message>
    <message>
        <source>Online &amp;Help</source>
        <translation>&amp;Ajuda online</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>Skin Editor...</source>
        <translation>Editor de temas...</translation>
    </message>
    <message>
        <source>Launch the Skin Editor.</source>
        <translation>Iniciar o editor de temas.</translation>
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
        <translation>Mostrar a janela do servidor web integrado.</translation>
    </message>
    <message>
        <source>Camera/Turntable Control...</source>
        <translation>Controle da câmera/mesa giratória...</translation>
    </message>
    <message>
        <source>Show camera and turntable control window.</source>
        <translation>Mostrar a janela de controle da câmera e da mesa giratória.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>Recent Files</source>
        <translation>Arquivos recentes</translation>
    </message>
    <message>
        <source>New from Template</source>
        <translation>Novo a partir de modelo</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ferramen&amp;tas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Updating Project</source>
        <translation>Atualizando projeto</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Arquivo de projeto %1 (*.sfgr)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Vaultlens project file (*.vlp)</source>
        <translation>Arquivo de projeto Vaultlens (*.vlp)</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>Clear Menu</source>
        <translation>Limpar menu</translation>
    </message>
    <message>
        <source>new_project</source>
        <translation>novo_projeto</translation>
    </message>
    <message>
        <source>Save %1 project file</source>
        <translation>Salvar arquivo de projeto %1</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message>
        <source>Save changes?</source>
        <translation>Salvar alterações?</translation>
    </message>
    <message>
        <source>Reset Default Settings</source>
        <translation>Redefinir configurações padrão</translation>
    </message>
    <message>
        <source>Do you really want to reset your default settings to the system default settings?</source>
        <translation>Deseja realmente redefinir suas configurações padrão para as configurações padrão do sistema?</translation>
    </message>
    <message>
        <source>Save as Template</source>
        <translation>Salvar como modelo</translation>
    </message>
    <message>
        <source>Template name</source>
        <translation>Nome do modelo</translation>
    </message>
    <message>
        <source>A template name cannot contain &quot;/&quot; or start with &quot;.&quot;.</source>
        <translation>Um nome de modelo não pode conter &quot;/&quot; nem começar com &quot;.&quot;.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists. Do you want to replace it?</source>
        <translation>&apos;%1&apos; já existe. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>O projeto precisa ser salvo antes de exportar o primeiro arquivo.
O diretório do projeto é usado como base para todos os arquivos exportados.</translation>
    </message>
    <message>
        <source>Create All</source>
        <translation>Criar tudo</translation>
    </message>
    <message>
        <source>This will recreate and overwrite all output files! Do you want to continue?</source>
        <translation>Isso recriará e substituirá todos os arquivos de saída! Deseja continuar?</translation>
    </message>
    <message>
        <source>Creating File %1</source>
        <translation>Criando arquivo %1</translation>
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
        <translation>Selecionar entrada</translation>
    </message>
    <message>
        <source>Select the input format and images.</source>
        <translation>Selecionar o formato de entrada e as imagens.</translation>
    </message>
    <message>
        <source>Light Table</source>
        <translation>Mesa de luz</translation>
    </message>
    <message>
        <source>Open the light table to add and rearrange images.</source>
        <translation>Abrir a mesa de luz para adicionar e reorganizar imagens.</translation>
    </message>
    <message>
        <source>Process Images</source>
        <translation>Processar imagens</translation>
    </message>
    <message>
        <source>Crop and manipulate images.</source>
        <translation>Cortar e manipular imagens.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Convert images and create new project.</source>
        <translation>Converter imagens e criar um novo projeto.</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>Parâmetros de visualização</translation>
    </message>
    <message>
        <source>Change viewing parameters and default view.</source>
        <translation>Alterar os parâmetros de visualização e a visualização padrão.</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>Dados do usuário</translation>
    </message>
    <message>
        <source>Change user data fields (information added to the output file).</source>
        <translation>Alterar os campos de dados do usuário (informações adicionadas ao arquivo de saída).</translation>
    </message>
    <message>
        <source>Hotspots</source>
        <translation>Hotspots</translation>
    </message>
    <message>
        <source>Change/Add hotspots.</source>
        <translation>Alterar/adicionar hotspots.</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>New Output Format:</source>
        <translation>Novo formato de saída:</translation>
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
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add new output format.</source>
        <translation>Adicionar novo formato de saída.</translation>
    </message>
    <message>
        <source>Open after creation</source>
        <translation>Abrir após a criação</translation>
    </message>
    <message>
        <source>Create all output files.</source>
        <translation>Criar todos os arquivos de saída.</translation>
    </message>
    <message>
        <source>Start Column</source>
        <translation>Coluna inicial</translation>
    </message>
    <message>
        <source>Start Row</source>
        <translation>Linha inicial</translation>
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
        <translation>Data/hora</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Direitos autorais</translation>
    </message>
    <message>
        <source>%L1 Hotspots defined</source>
        <translation>%L1 hotspots definidos</translation>
    </message>
    <message>
        <source>Project File</source>
        <translation>Arquivo de projeto</translation>
    </message>
    <message>
        <source>Image Size</source>
        <translation>Tamanho da imagem</translation>
    </message>
    <message>
        <source>%L1 x %L2</source>
        <translation>%L1 x %L2</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>%L1 Columns, %L2 Rows</source>
        <translation>%L1 colunas, %L2 linhas</translation>
    </message>
    <message>
        <source>Open the camera and turntable control.</source>
        <translation>Abrir o controle da câmera e da mesa giratória.</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Close this project&apos;s window.</source>
        <translation>Fechar a janela deste projeto.</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Sa&amp;ir</translation>
    </message>
    <message>
        <source>Close every window and quit.</source>
        <translation>Fechar todas as janelas e sair.</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Online Help</source>
        <translation>Ajuda online</translation>
    </message>
    <message>
        <source>The help page could not be written to the program&apos;s data folder.</source>
        <translation>Não foi possível gravar a página de ajuda na pasta de dados do programa.</translation>
    </message>
    <message>
        <source>The project &apos;%1&apos; can&apos;t be loaded.</source>
        <translation>Não foi possível carregar o projeto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Criar saída</translation>
    </message>
    <message>
        <source>The output is written outside the project&apos;s folder &apos;%1&apos;, into:
%2

Files there with the output&apos;s names are replaced. Write there?</source>
        <translation>A saída é gravada fora da pasta do projeto &apos;%1&apos;, em:
%2

Os arquivos existentes lá com os nomes da saída são substituídos. Gravar lá?</translation>
    </message>
    <message>
        <source>&apos;%1&apos; can&apos;t be opened: there is no such file or folder.</source>
        <translation>Não é possível abrir &apos;%1&apos;: não existe esse arquivo ou pasta.</translation>
    </message>
    <message numerus="yes">
        <source>%n problems were found. The first %1:</source>
        <translation>
            <numerusform>Foi encontrado %n problema. Os primeiros %1:</numerusform>
            <numerusform>Foram encontrados %n problemas. Os primeiros %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Outputs of a kind this program does not know are kept in the project file, but not shown or created: %1</source>
        <translation>As saídas de um tipo que este programa não conhece são mantidas no arquivo do projeto, mas não são mostradas nem criadas: %1</translation>
    </message>
</context>
<context>
    <name>ObjectOutputGroupBox</name>
    <message>
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message>
        <source>Create output file</source>
        <translation>Criar arquivo de saída</translation>
    </message>
    <message>
        <source>Open output file</source>
        <translation>Abrir arquivo de saída</translation>
    </message>
    <message>
        <source>Remove output format</source>
        <translation>Remover formato de saída</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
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
        <translation>Arquivo: %1 (%2)</translation>
    </message>
    <message>
        <source>Create the output file &apos;%1&apos; now?</source>
        <translation>Criar agora o arquivo de saída &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>The project must be saved before exporting the first file.
The project directory is used as the base for all exported files.</source>
        <translation>O projeto precisa ser salvo antes de exportar o primeiro arquivo.
O diretório do projeto é usado como base para todos os arquivos exportados.</translation>
    </message>
    <message>
        <source>Create Output</source>
        <translation>Criar saída</translation>
    </message>
    <message>
        <source>This will recreate and overwrite the file &apos;%1&apos;! Do you want to continue?</source>
        <translation>Isso recriará e substituirá o arquivo &apos;%1&apos;! Deseja continuar?</translation>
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
        <translation>Largura da imagem: %1</translation>
    </message>
</context>
<context>
    <name>OutputLevelsPanel</name>
    <message>
        <source>Basic Settings</source>
        <translation>Configurações básicas</translation>
    </message>
    <message>
        <source>Enabled</source>
        <comment>multires</comment>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Level Tile Size:</source>
        <translation>Tamanho do bloco do nível:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Nome do arquivo:</translation>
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
        <translation>Gerar arquivos</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Sobreposição:</translation>
    </message>
    <message>
        <source>1 pixel overlap</source>
        <translation>Sobreposição de 1 pixel</translation>
    </message>
    <message>
        <source>Add one pixel overlap to tiles to avoid visible seams.</source>
        <translation>Adicionar uma sobreposição de um pixel aos blocos para evitar emendas visíveis.</translation>
    </message>
    <message>
        <source>Raw Image Memory:</source>
        <translation>Memória de imagem bruta:</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>Bitmap Memory:</source>
        <translation>Memória de bitmaps:</translation>
    </message>
    <message>
        <source>Download Queue Size:</source>
        <translation>Tamanho da fila de download:</translation>
    </message>
    <message>
        <source>Decode Queue Size:</source>
        <translation>Tamanho da fila de decodificação:</translation>
    </message>
    <message>
        <source>Levels</source>
        <translation>Níveis</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>Embed</source>
        <translation>Incorporar</translation>
    </message>
    <message>
        <source>Load at startup</source>
        <translation>Carregar na inicialização</translation>
    </message>
    <message>
        <source>Decode at startup</source>
        <translation>Decodificar na inicialização</translation>
    </message>
    <message>
        <source>Cache at startup</source>
        <translation>Armazenar em cache na inicialização</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Add new level.</source>
        <translation>Adicionar novo nível.</translation>
    </message>
    <message>
        <source>Remove level.</source>
        <translation>Remover nível.</translation>
    </message>
    <message>
        <source>Add Levels</source>
        <translation>Adicionar níveis</translation>
    </message>
    <message>
        <source>Automatically add levels?</source>
        <translation>Adicionar níveis automaticamente?</translation>
    </message>
</context>
<context>
    <name>PSD</name>
    <message>
        <source>Not enough memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>No composite image. Please save with &apos;Maximize Compatibility&apos;!</source>
        <translation>Nenhuma imagem composta. Salve com &apos;Maximizar compatibilidade&apos;!</translation>
    </message>
</context>
<context>
    <name>PolygonViewMode</name>
    <message>
        <source>Always Hidden</source>
        <translation>Sempre oculto</translation>
    </message>
    <message>
        <source>Always Visible</source>
        <translation>Sempre visível</translation>
    </message>
    <message>
        <source>Show Current</source>
        <translation>Mostrar atual</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>QtvrAutoPlayType</name>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>Ping-Pong</source>
        <translation>Vaivém</translation>
    </message>
    <message>
        <source>Rotate Once</source>
        <translation>Girar uma vez</translation>
    </message>
</context>
<context>
    <name>QuickTime Export</name>
    <message>
        <source>QuickTime Atoms</source>
        <translation>Átomos QuickTime</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; cannot be written: %2</source>
        <translation>Não foi possível gravar o filme &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>QuickTime: Image Track</source>
        <translation>QuickTime: faixa de imagens</translation>
    </message>
    <message>
        <source>The movie &apos;%1&apos; is not written: a picture cannot be read.</source>
        <translation>O filme &apos;%1&apos; não é gravado: não foi possível ler uma imagem.</translation>
    </message>
    <message>
        <source>QuickTime: Hotspot Track</source>
        <translation>QuickTime: faixa de hotspots</translation>
    </message>
    <message>
        <source>QuickTime: Writing File</source>
        <translation>QuickTime: gravando arquivo</translation>
    </message>
</context>
<context>
    <name>QuickTimeFile</name>
    <message>
        <source>the movie header is larger than %1 MiB</source>
        <translation>o cabeçalho do filme é maior que %1 MiB</translation>
    </message>
    <message>
        <source>the compressed movie header cannot be unpacked</source>
        <translation>não é possível descompactar o cabeçalho compactado do filme</translation>
    </message>
    <message>
        <source>the file ends inside an atom before any movie header</source>
        <translation>o arquivo termina dentro de um átomo, antes de qualquer cabeçalho de filme</translation>
    </message>
    <message>
        <source>the file holds no movie header</source>
        <translation>o arquivo não contém cabeçalho de filme</translation>
    </message>
</context>
<context>
    <name>QuickTimeVrObjectFile</name>
    <message>
        <source>the movie has no QuickTime VR object tracks</source>
        <translation>o filme não tem trilhas de objeto QuickTime VR</translation>
    </message>
    <message>
        <source>its object description is missing or unreadable</source>
        <translation>sua descrição de objeto está ausente ou ilegível</translation>
    </message>
    <message>
        <source>its movie header is cut short</source>
        <translation>seu cabeçalho de filme está truncado</translation>
    </message>
    <message>
        <source>it has no picture track</source>
        <translation>não tem trilha de imagens</translation>
    </message>
    <message>
        <source>its object description gives a grid of %1 x %2 x %3 pictures</source>
        <translation>sua descrição de objeto indica uma grade de %1 x %2 x %3 imagens</translation>
    </message>
    <message numerus="yes">
        <source>%n picture(s) lie past the end of the file; the file is cut short</source>
        <translation>
            <numerusform>%n imagem está além do fim do arquivo; o arquivo está truncado</numerusform>
            <numerusform>%n imagens estão além do fim do arquivo; o arquivo está truncado</numerusform>
        </translation>
    </message>
    <message>
        <source>its object description and timing give %1 x %2 x %3 views x %4 frames, but its picture track holds %5 pictures</source>
        <translation>sua descrição de objeto e temporização indicam %1 x %2 x %3 vistas x %4 quadros, mas sua trilha de imagens contém %5 imagens</translation>
    </message>
</context>
<context>
    <name>ScalingType</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>With Window</source>
        <translation>Com a janela</translation>
    </message>
    <message>
        <source>No Border</source>
        <translation>Sem borda</translation>
    </message>
    <message>
        <source>Exact Fit</source>
        <translation>Ajuste exato</translation>
    </message>
    <message>
        <source>Show All</source>
        <translation>Mostrar tudo</translation>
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
        <translation>Coluna %1, linha %2, estado %3:</translation>
    </message>
    <message>
        <source>Column %1, Row %2:</source>
        <translation>Coluna %1, linha %2:</translation>
    </message>
    <message>
        <source>For a detailed description read the &lt;a href=&quot;%1&quot;&gt;help page&lt;/a&gt;.</source>
        <translation>Para uma descrição detalhada, leia a &lt;a href=&quot;%1&quot;&gt;página de ajuda&lt;/a&gt;.</translation>
    </message>
</context>
<context>
    <name>SharpenParams</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Reset Sharpen Parameters.</source>
        <translation>Redefinir parâmetros de nitidez.</translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Quantidade:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>pixels</source>
        <translation>pixels</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>Limiar:</translation>
    </message>
    <message>
        <source>levels</source>
        <translation>níveis</translation>
    </message>
</context>
<context>
    <name>Skin</name>
    <message>
        <source>The file %1 is not a skin file: it holds no skin.xml.</source>
        <translation>O arquivo %1 não é um arquivo de tema: ele não contém skin.xml.</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
    </message>
    <message>
        <source>Error: %1
Line %2, Column %3</source>
        <translation>Erro: %1
Linha %2, coluna %3</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; of the element &quot;%2&quot; cannot be read (%3).</source>
        <translation>Não foi possível ler a imagem &quot;%1&quot; do elemento &quot;%2&quot; (%3).</translation>
    </message>
</context>
<context>
    <name>SkinPreview</name>
    <message>
        <source>Preview</source>
        <translation>Visualização</translation>
    </message>
    <message>
        <source>The web engine that runs the preview stopped (exit code %1).</source>
        <translation>O mecanismo web que executa a visualização parou (código de saída %1).</translation>
    </message>
    <message>
        <source>The preview has no folder for its files: %1</source>
        <translation>A visualização não tem uma pasta para seus arquivos: %1</translation>
    </message>
    <message>
        <source>The player script could not be written to %1.</source>
        <translation>Não foi possível gravar o script do player em %1.</translation>
    </message>
    <message>
        <source>Live Preview</source>
        <translation>Visualização ao vivo</translation>
    </message>
    <message>
        <source>The skin could not be generated: %1</source>
        <translation>Não foi possível gerar o tema: %1</translation>
    </message>
    <message>
        <source>The preview page could not be written: %1</source>
        <translation>Não foi possível gravar a página de visualização: %1</translation>
    </message>
</context>
<context>
    <name>SkinProperties</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Pan Left</source>
        <translation>Pan para a esquerda</translation>
    </message>
    <message>
        <source>Pan Right</source>
        <translation>Pan para a direita</translation>
    </message>
    <message>
        <source>Tilt Up</source>
        <translation>Inclinar para cima</translation>
    </message>
    <message>
        <source>Tilt Down</source>
        <translation>Inclinar para baixo</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Reduzir</translation>
    </message>
    <message>
        <source>Go To URL</source>
        <translation>Ir para URL</translation>
    </message>
    <message>
        <source>Open next Panorama</source>
        <translation>Abrir o próximo panorama</translation>
    </message>
    <message>
        <source>Default View</source>
        <translation>Visualização padrão</translation>
    </message>
    <message>
        <source>Move To Default View</source>
        <translation>Mover para a visualização padrão</translation>
    </message>
    <message>
        <source>Move To View</source>
        <translation>Mover para a visualização</translation>
    </message>
    <message>
        <source>Toggle Full Screen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Entrar em tela cheia</translation>
    </message>
    <message>
        <source>Exit Full Screen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Set Element Position</source>
        <translation>Definir posição do elemento</translation>
    </message>
    <message>
        <source>Change Element Position</source>
        <translation>Alterar posição do elemento</translation>
    </message>
    <message>
        <source>Toggle Element Position</source>
        <translation>Alternar posição do elemento</translation>
    </message>
    <message>
        <source>Set Relative Position</source>
        <translation>Definir posição relativa</translation>
    </message>
    <message>
        <source>Change Relative Position</source>
        <translation>Alterar posição relativa</translation>
    </message>
    <message>
        <source>Set Element Angle</source>
        <translation>Definir ângulo do elemento</translation>
    </message>
    <message>
        <source>Change Element Angle</source>
        <translation>Alterar ângulo do elemento</translation>
    </message>
    <message>
        <source>Toggle Element Angle</source>
        <translation>Alternar ângulo do elemento</translation>
    </message>
    <message>
        <source>Start Auto Rotate</source>
        <translation>Iniciar rotação automática</translation>
    </message>
    <message>
        <source>Stop Auto Rotate</source>
        <translation>Parar rotação automática</translation>
    </message>
    <message>
        <source>Toggle Auto Rotate</source>
        <translation>Alternar rotação automática</translation>
    </message>
    <message>
        <source>Set Element Scale</source>
        <translation>Definir escala do elemento</translation>
    </message>
    <message>
        <source>Change Element Scale</source>
        <translation>Alterar escala do elemento</translation>
    </message>
    <message>
        <source>Toggle Element Scale</source>
        <translation>Alternar escala do elemento</translation>
    </message>
    <message>
        <source>Set Element Alpha</source>
        <translation>Definir opacidade do elemento</translation>
    </message>
    <message>
        <source>Change Element Alpha</source>
        <translation>Alterar opacidade do elemento</translation>
    </message>
    <message>
        <source>Toggle Element Alpha</source>
        <translation>Alternar opacidade do elemento</translation>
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
        <translation>Reproduzir vídeo</translation>
    </message>
    <message>
        <source>Video Stop</source>
        <translation>Parar vídeo</translation>
    </message>
    <message>
        <source>Video Pause</source>
        <translation>Pausar vídeo</translation>
    </message>
    <message>
        <source>Video Forward</source>
        <translation>Avançar vídeo</translation>
    </message>
    <message>
        <source>Video Backward</source>
        <translation>Retroceder vídeo</translation>
    </message>
    <message>
        <source>Toggle Element Visibility</source>
        <translation>Alternar visibilidade do elemento</translation>
    </message>
    <message>
        <source>Trigger Click</source>
        <translation>Simular clique</translation>
    </message>
    <message>
        <source>Set Text</source>
        <translation>Definir texto</translation>
    </message>
    <message>
        <source>Play Media</source>
        <translation>Reproduzir mídia</translation>
    </message>
    <message>
        <source>Stop Media</source>
        <translation>Parar mídia</translation>
    </message>
    <message>
        <source>Pause Media</source>
        <translation>Pausar mídia</translation>
    </message>
    <message>
        <source>Play/Pause Media</source>
        <translation>Reproduzir/pausar mídia</translation>
    </message>
    <message>
        <source>Activate Media</source>
        <translation>Ativar mídia</translation>
    </message>
    <message>
        <source>Set Volume</source>
        <translation>Definir volume</translation>
    </message>
    <message>
        <source>Change Volume</source>
        <translation>Alterar volume</translation>
    </message>
    <message>
        <source>Change Viewstate</source>
        <translation>Alterar estado de visualização</translation>
    </message>
    <message>
        <source>Change Viewer Mode</source>
        <translation>Alterar modo do visualizador</translation>
    </message>
    <message>
        <source>Change Polygon Mode</source>
        <translation>Alterar modo dos polígonos</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Viewer Init</source>
        <translation>Inicialização do visualizador</translation>
    </message>
    <message>
        <source>Mouse Click</source>
        <translation>Clique do mouse</translation>
    </message>
    <message>
        <source>Mouse double-click</source>
        <translation>Clique duplo do mouse</translation>
    </message>
    <message>
        <source>Pressed</source>
        <translation>Pressionado</translation>
    </message>
    <message>
        <source>Mouse Down</source>
        <translation>Botão do mouse pressionado</translation>
    </message>
    <message>
        <source>Mouse Up</source>
        <translation>Botão do mouse solto</translation>
    </message>
    <message>
        <source>Mouse Enter</source>
        <translation>Mouse entra</translation>
    </message>
    <message>
        <source>Mouse Leave</source>
        <translation>Mouse sai</translation>
    </message>
    <message>
        <source>Mouse Over</source>
        <translation>Mouse sobre</translation>
    </message>
    <message>
        <source>Loaded</source>
        <translation>Carregado</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message>
        <source>Loaded Levels</source>
        <translation>Níveis carregados</translation>
    </message>
    <message>
        <source>Reload Levels</source>
        <translation>Recarregar níveis</translation>
    </message>
    <message>
        <source>Enter Fullscreen</source>
        <translation>Entrar em tela cheia</translation>
    </message>
    <message>
        <source>Exit Fullscreen</source>
        <translation>Sair da tela cheia</translation>
    </message>
    <message>
        <source>Activate</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Deactivate</source>
        <translation>Desativar</translation>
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
        <translation>Pan</translation>
    </message>
    <message>
        <source>Pan North</source>
        <comment>modifier</comment>
        <translation>Pan norte</translation>
    </message>
    <message>
        <source>cos(Pan)</source>
        <comment>modifier</comment>
        <translation>cos(Pan)</translation>
    </message>
    <message>
        <source>Tilt</source>
        <comment>modifier</comment>
        <translation>Inclinação</translation>
    </message>
    <message>
        <source>cos(Tilt)</source>
        <comment>modifier</comment>
        <translation>cos(Inclinação)</translation>
    </message>
    <message>
        <source>FoV</source>
        <comment>modifier</comment>
        <translation>Campo de visão</translation>
    </message>
    <message>
        <source>tan(FoV)</source>
        <comment>modifier</comment>
        <translation>tan(Campo de visão)</translation>
    </message>
    <message>
        <source>1/tan(FoV)</source>
        <comment>modifier</comment>
        <translation>1/tan(Campo de visão)</translation>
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
        <translation>Carregamento</translation>
    </message>
    <message>
        <source>Canvas</source>
        <translation>Tela</translation>
    </message>
    <message>
        <source>Margins</source>
        <translation>Margens</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aparência</translation>
    </message>
    <message>
        <source>Container</source>
        <translation>Contêiner</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Retângulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>SVG Image</source>
        <translation>Imagem SVG</translation>
    </message>
    <message>
        <source>SWF File</source>
        <translation>Arquivo SWF</translation>
    </message>
    <message>
        <source>External Image</source>
        <translation>Imagem externa</translation>
    </message>
    <message>
        <source>Hotspot Template</source>
        <translation>Modelo de hotspot</translation>
    </message>
    <message>
        <source>Node Marker</source>
        <translation>Marcador de nó</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Modifiers</source>
        <translation>Modificadores</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largura:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Altura:</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>Grade:</translation>
    </message>
    <message>
        <source>Top:</source>
        <translation>Topo:</translation>
    </message>
    <message>
        <source>Left:</source>
        <translation>Esquerda:</translation>
    </message>
    <message>
        <source>Right:</source>
        <translation>Direita:</translation>
    </message>
    <message>
        <source>Bottom:</source>
        <translation>Base:</translation>
    </message>
    <message>
        <source>ID:</source>
        <translation>ID:</translation>
    </message>
    <message>
        <source>This ID is already assigned to another element!</source>
        <translation>Este ID já está atribuído a outro elemento!</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Posição:</translation>
    </message>
    <message>
        <source>x:</source>
        <translation>x:</translation>
    </message>
    <message>
        <source>Anchor:</source>
        <translation>Âncora:</translation>
    </message>
    <message>
        <source>y:</source>
        <translation>y:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamanho:</translation>
    </message>
    <message>
        <source>Scaling:</source>
        <translation>Escala:</translation>
    </message>
    <message>
        <source>Center:</source>
        <translation>Centro:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Ângulo:</translation>
    </message>
    <message>
        <source>Visible:</source>
        <translation>Visível:</translation>
    </message>
    <message>
        <source>Alpha:</source>
        <translation>Opacidade:</translation>
    </message>
    <message>
        <source>Hand Cursor:</source>
        <translation>Cursor de mão:</translation>
    </message>
    <message>
        <source>Hotspot Proxy ID:</source>
        <translation>ID do hotspot substituto:</translation>
    </message>
    <message>
        <source>Limit Output:</source>
        <translation>Limitar saída:</translation>
    </message>
    <message>
        <source>Do not use in Flash</source>
        <translation>Não usar no Flash</translation>
    </message>
    <message>
        <source>Do not use in HTML5</source>
        <translation>Não usar no HTML5</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nível:</translation>
    </message>
    <message>
        <source>Loop:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message>
        <source>Export to first frame</source>
        <translation>Exportar para o primeiro quadro</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Image:</source>
        <translation>Imagem:</translation>
    </message>
    <message>
        <source>Change Image</source>
        <translation>Alterar imagem</translation>
    </message>
    <message>
        <source>Change SWF File</source>
        <translation>Alterar arquivo SWF</translation>
    </message>
    <message>
        <source>SWF Files (*.swf)</source>
        <translation>Arquivos SWF (*.swf)</translation>
    </message>
    <message>
        <source>Change SVG Image</source>
        <translation>Alterar imagem SVG</translation>
    </message>
    <message>
        <source>SVG Files (*.svg *.svgz)</source>
        <translation>Arquivos SVG (*.svg *.svgz)</translation>
    </message>
    <message>
        <source>Size: %L1kb</source>
        <translation>Tamanho: %L1 kB</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Alterar...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Masking:</source>
        <translation>Máscara:</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Background:</source>
        <translation>Fundo:</translation>
    </message>
    <message>
        <source>Enabled:</source>
        <translation>Ativado:</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Borda:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Raio:</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Align:</source>
        <translation>Alinhar:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centralizar</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Direita</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justificar</translation>
    </message>
    <message>
        <source>Word Wrap</source>
        <translation>Quebra de linha</translation>
    </message>
    <message>
        <source>Auto Size</source>
        <translation>Tamanho automático</translation>
    </message>
    <message>
        <source>Scroll Bar</source>
        <translation>Barra de rolagem</translation>
    </message>
    <message>
        <source>Evaluate</source>
        <translation>Avaliar</translation>
    </message>
    <message>
        <source>Convert to Button</source>
        <translation>Converter em botão</translation>
    </message>
    <message>
        <source>Mouse over:</source>
        <translation>Mouse sobre:</translation>
    </message>
    <message>
        <source>Selected:</source>
        <translation>Selecionado:</translation>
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
        <translation>JPEG com alfa</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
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
        <translation>Carregamento:</translation>
    </message>
    <message>
        <source>Unload SWF on hide</source>
        <translation>Descarregar o SWF ao ocultar</translation>
    </message>
    <message>
        <source>External URL:</source>
        <translation>URL externa:</translation>
    </message>
    <message>
        <source>3D Distortion:</source>
        <translation>Distorção 3D:</translation>
    </message>
    <message>
        <source>3D Distance:</source>
        <translation>Distância 3D:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Tour Node/Tag:</source>
        <translation>Nó/tag do tour:</translation>
    </message>
    <message>
        <source>Clone as Normal:</source>
        <translation>Clonar como normal:</translation>
    </message>
    <message>
        <source>Clone as Active:</source>
        <translation>Clonar como ativo:</translation>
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
        <translation> (Nível: %L2)</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Unlock in Editor</source>
        <translation>Desbloquear no editor</translation>
    </message>
    <message>
        <source>Lock in Editor</source>
        <translation>Bloquear no editor</translation>
    </message>
    <message>
        <source>Paste Action</source>
        <translation>Colar ação</translation>
    </message>
    <message>
        <source>Paste Actions</source>
        <translation>Colar ações</translation>
    </message>
    <message>
        <source>Paste Modifier</source>
        <translation>Colar modificador</translation>
    </message>
    <message>
        <source>Paste Modifiers</source>
        <translation>Colar modificadores</translation>
    </message>
    <message>
        <source>Paste Element</source>
        <translation>Colar elemento</translation>
    </message>
    <message>
        <source>Paste Elements</source>
        <translation>Colar elementos</translation>
    </message>
    <message>
        <source>Delete all Actions</source>
        <translation>Excluir todas as ações</translation>
    </message>
    <message>
        <source>Delete all Modifiers</source>
        <translation>Excluir todos os modificadores</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Arquivo de projeto %1 (*.sfgr)</translation>
    </message>
</context>
<context>
    <name>System</name>
    <message>
        <source>Show in File Manager</source>
        <translation>Mostrar no gerenciador de arquivos</translation>
    </message>
    <message>
        <source>Open in Finder</source>
        <translation>Abrir no Finder</translation>
    </message>
</context>
<context>
    <name>Tiling</name>
    <message>
        <source>A tile level has no width.</source>
        <translation>Um nível de blocos não tem largura.</translation>
    </message>
    <message>
        <source>The level tile size must be at least 1 pixel.</source>
        <translation>O tamanho do bloco do nível precisa ser de pelo menos 1 pixel.</translation>
    </message>
    <message>
        <source>The tiles of &apos;%1&apos; are not written: the picture cannot be read. The tiles written before stay.</source>
        <translation>Os blocos de &apos;%1&apos; não são gravados: não foi possível ler a imagem. Os blocos gravados antes permanecem.</translation>
    </message>
    <message>
        <source>The tile cannot be encoded.</source>
        <translation>Não foi possível codificar o bloco.</translation>
    </message>
    <message>
        <source>Can not write tile &apos;%1&apos;: %2</source>
        <translation>Não foi possível gravar o bloco &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>The tile level %1 pixels wide would be %1 x %2 pixels, more than %3 MB of pixels; choose a narrower level.</source>
        <translation>O nível de blocos com %1 pixels de largura teria %1 x %2 pixels, mais de %3 MB de pixels; escolha um nível mais estreito.</translation>
    </message>
</context>
<context>
    <name>TransformParams</name>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Individual Offset</source>
        <translation>Deslocamento individual</translation>
    </message>
    <message>
        <source>Dewobble</source>
        <translation>Correção de oscilação</translation>
    </message>
    <message>
        <source>Anchor Image:</source>
        <translation>Imagem de referência:</translation>
    </message>
    <message>
        <source>Offset Major:</source>
        <translation>Deslocamento principal:</translation>
    </message>
    <message>
        <source>Offset Minor:</source>
        <translation>Deslocamento secundário:</translation>
    </message>
    <message>
        <source>Row Offset</source>
        <translation>Deslocamento da linha</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Helper Alpha:</source>
        <translation>Opacidade auxiliar:</translation>
    </message>
</context>
<context>
    <name>TreeScrollArea</name>
    <message>
        <source>Add sound</source>
        <translation>Adicionar som</translation>
    </message>
</context>
<context>
    <name>UpdatePreviewWorker</name>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
    <message>
        <source>Not every image of the skin could be written.</source>
        <translation>Nem todas as imagens do tema puderam ser gravadas.</translation>
    </message>
</context>
<context>
    <name>ZipFile</name>
    <message>
        <source>The ZIP member &quot;%1&quot; is damaged (CRC mismatch).</source>
        <translation>O membro ZIP &quot;%1&quot; está danificado (CRC não confere).</translation>
    </message>
    <message>
        <source>The archive has %1 members; a ZIP archive holds at most %2.</source>
        <translation>O arquivo compactado tem %1 membros; um arquivo ZIP comporta no máximo %2.</translation>
    </message>
    <message>
        <source>The archive is larger than 4 GiB, more than a ZIP archive can hold.</source>
        <translation>O arquivo compactado é maior que 4 GiB, mais do que um arquivo ZIP comporta.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2</source>
        <translation>Não foi possível abrir %1: %2</translation>
    </message>
    <message>
        <source>The archive uses ZIP64 extensions, which are not supported.</source>
        <translation>O arquivo compactado usa extensões ZIP64, que não são suportadas.</translation>
    </message>
    <message>
        <source>The ZIP archive&apos;s directory is damaged.</source>
        <translation>O diretório do arquivo ZIP está danificado.</translation>
    </message>
    <message>
        <source>The file is not a ZIP archive.</source>
        <translation>O arquivo não é um arquivo ZIP.</translation>
    </message>
    <message>
        <source>The ZIP archive is damaged at byte %1.</source>
        <translation>O arquivo ZIP está danificado no byte %1.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated.</source>
        <translation>O arquivo ZIP está truncado.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated: its directory is missing.</source>
        <translation>O arquivo ZIP está truncado: falta seu diretório.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; has an unsafe name and was skipped.</source>
        <translation>O membro ZIP &quot;%1&quot; tem um nome inseguro e foi ignorado.</translation>
    </message>
    <message>
        <source>The ZIP archive is truncated in member &quot;%1&quot;.</source>
        <translation>O arquivo ZIP está truncado no membro &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; uses compression method %2, which is not supported.</source>
        <translation>O membro ZIP &quot;%1&quot; usa o método de compressão %2, que não é suportado.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; declares an impossible size of %2 bytes.</source>
        <translation>O membro ZIP &quot;%1&quot; declara um tamanho impossível de %2 bytes.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was skipped.</source>
        <translation>O arquivo ZIP descompactado ultrapassa %1 bytes; o membro &quot;%2&quot; foi ignorado.</translation>
    </message>
    <message>
        <source>The ZIP archive unpacks to more than %1 bytes; member &quot;%2&quot; was not unpacked.</source>
        <translation>O arquivo ZIP descompactado ultrapassa %1 bytes; o membro &quot;%2&quot; não foi descompactado.</translation>
    </message>
    <message>
        <source>The ZIP member &quot;%1&quot; unpacks to %2 bytes, more than the %3 allowed; it was skipped.</source>
        <translation>O membro ZIP &quot;%1&quot; descompactado tem %2 bytes, mais do que os %3 permitidos; ele foi ignorado.</translation>
    </message>
    <message>
        <source>The name &quot;%1&quot; cannot be stored in a ZIP archive: it holds control characters, starts with &quot;/&quot; or a drive, or climbs with &quot;..&quot;.</source>
        <translation>O nome &quot;%1&quot; não pode ser armazenado em um arquivo ZIP: contém caracteres de controle, começa com &quot;/&quot; ou com uma unidade, ou sobe de nível com &quot;..&quot;.</translation>
    </message>
</context>
<context>
    <name>ZipMemberDevice</name>
    <message>
        <source>The packed data is damaged.</source>
        <translation>Os dados compactados estão danificados.</translation>
    </message>
</context>
</TS>
