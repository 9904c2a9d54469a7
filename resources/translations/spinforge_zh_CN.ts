<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
</context>
<context>
    <name>BwAutoUpdater</name>
    <message>
        <source>The update address must use HTTPS.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection Error</source>
        <translation>连接错误</translation>
    </message>
    <message>
        <source>No updates available.</source>
        <translation>没有可用的更新。</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>&lt;b&gt;There is a new version of %1 available!&lt;/b&gt;</source>
        <translation>&lt;b&gt;%1 有新版本可用！&lt;/b&gt;</translation>
    </message>
    <message>
        <source>%1 Version %2 is now available.</source>
        <translation>%1 版本 %2 现已可用。</translation>
    </message>
    <message>
        <source>Release notes</source>
        <translation>发行说明</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>下载更新</translation>
    </message>
    <message>
        <source>Skip This Version</source>
        <translation>跳过此版本</translation>
    </message>
    <message>
        <source>Remind Me Later</source>
        <translation>稍后提醒我</translation>
    </message>
</context>
<context>
    <name>BwBatchProgress</name>
    <message>
        <source>Error: %1</source>
        <translation>错误：%1</translation>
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
        <translation>创建 Droplet</translation>
    </message>
    <message>
        <source>Image Processing</source>
        <translation>图像处理</translation>
    </message>
    <message>
        <source>Viewing Parameters</source>
        <translation>查看参数</translation>
    </message>
    <message>
        <source>User Data</source>
        <translation>用户数据</translation>
    </message>
    <message>
        <source>Save values in project files</source>
        <translation>将值保存到项目文件</translation>
    </message>
    <message>
        <source>Don&apos;t generate output</source>
        <translation>不生成输出</translation>
    </message>
    <message>
        <source>Force Spinforge to foreground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popup:</source>
        <translation>询问：</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>选项：</translation>
    </message>
    <message>
        <source>Create...</source>
        <translation>创建...</translation>
    </message>
    <message>
        <source>Droplet Name</source>
        <translation>Droplet 名称</translation>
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
    <name>Main</name>
    <message>
        <source>%1: this dialog is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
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
        <translation>文件</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new project.</source>
        <translation>创建新项目。</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>Open project.</source>
        <translation>打开项目。</translation>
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
        <translation>没有打开的项目</translation>
    </message>
</context>
<context>
    <name>SpinforgeApplication</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>The preferences dialog is not available yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>%1 project file (*.sfgr)</source>
        <translation>%1 项目文件 (*.sfgr)</translation>
    </message>
</context>
</TS>
