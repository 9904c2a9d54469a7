<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BatchProcessing</name>
    <message>
        <source>Number of images in the folder (%L1) doesn&apos;t match the number of images in the project (%L2)!</source>
        <translation>O número de imagens na pasta (%L1) não corresponde ao número de imagens do projeto (%L2)!</translation>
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
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>Erro: %1</translation>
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
        <translation>Criar droplet</translation>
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
        <translation>Trazer o Spinforge para frente</translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>Perguntar:</translation>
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
        <translation>Nome do droplet</translation>
    </message>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>Droplet &apos;%1&apos; already exists! Please select a different name.</source>
        <translation>O droplet &apos;%1&apos; já existe! Escolha outro nome.</translation>
    </message>
    <message>
        <source>Error creating Droplet &apos;%1&apos;!</source>
        <translation>Erro ao criar o droplet &apos;%1&apos;!</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation>%1: esta janela ainda não está disponível.</translation>
    </message>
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
    <name>ObjectMainWindow</name>
    <message>
        <source>Spinforge</source>
        <translation>Spinforge</translation>
    </message>
    <message>
        <source>No project open</source>
        <translation>Nenhum projeto aberto</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation>A janela de configurações ainda não está disponível.</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir arquivo</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>Arquivo de projeto %1 (*.sfgr)</translation>
    </message>
</context>
</TS>
