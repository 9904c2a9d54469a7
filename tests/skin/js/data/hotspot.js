// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: hotspot.bwsk
// Generated Sun Dec 13 18:33:15 2026

function spinforgeSkin(player,base) {
	var me=this;
	var flag=false;
	var nodeMarker=new Array();
	var activeNodeMarker=new Array();
	this.player=player;
	this.player.skinObj=this;
	this.divSkin=player.divSkin;
	var basePath="";
	// auto detect base path
	if (base=='?') {
		var scripts = document.getElementsByTagName('script');
		for(var i=0;i<scripts.length;i++) {
			var src=scripts[i].src;
			if (src.indexOf('skin.js')>=0) {
				var p=src.lastIndexOf('/');
				if (p>=0) {
					basePath=src.substr(0,p+1);
				}
			}
		}
	} else
	if (base) {
		basePath=base;
	}
	this.elementMouseDown=new Array();
	this.elementMouseOver=new Array();
	var cssPrefix='';
	var domTransition='transition';
	var domTransform='transform';
	var prefixes='Webkit,Moz,O,ms,Ms'.split(',');
	var i;
	for(i=0;i<prefixes.length;i++) {
		if (typeof document.body.style[prefixes[i] + 'Transform'] !== 'undefined') {
			cssPrefix='-' + prefixes[i].toLowerCase() + '-';
			domTransition=prefixes[i] + 'Transition';
			domTransform=prefixes[i] + 'Transform';
		}
	}
	
	this.player.setMargins(0,0,0,0);
	
	this.updateSize=function(startElement) {
		var stack=new Array();
		stack.push(startElement);
		while(stack.length>0) {
			e=stack.pop();
			if (e.bwUpdatePosition) {
				e.bwUpdatePosition();
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
	}
	
	parameterToTransform=function(p) {
		var hs='translate(' + p.rx + 'px,' + p.ry + 'px) rotate(' + p.a + 'deg) scale(' + p.sx + ',' + p.sy + ')';
		return hs;
	}
	
	this.findElements=function(id,regex) {
		var r=new Array();
		var stack=new Array();
		var pat=null;
		if (regex) {
			try {
				pat=new RegExp('^(?:' + id + ')$','');
			} catch(err) {
				return r;
			}
		}
		stack.push(me.divSkin);
		while(stack.length>0) {
			e=stack.pop();
			if (regex) {
				if ((typeof e.bwId=='string') && pat.test(e.bwId)) r.push(e);
			} else {
				if (e.bwId==id) r.push(e);
			}
			if (e.hasChildNodes()) {
				for(i=0;i<e.childNodes.length;i++) {
					stack.push(e.childNodes[i]);
				}
			}
		}
		return r;
	}
	
	this.addSkin=function() {
		this._info=document.createElement('div');
		this._info__text=document.createElement('div');
		this._info.className='bwskin bwskin_textdiv';
		this._info.bwTextDiv=this._info__text;
		this._info.bwId="info";
		this._info.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._info.bwVisible=false;
		this._info.className='bwskin bwskin_text';
		this._info.bwType='text';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 97px;';
		hs+='height: 19px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: hidden;';
		this._info.setAttribute('style',hs);
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 97px;';
		hs+='height: 19px;';
		hs+='background: #ffffff;';
		hs+='border: 1px solid #000000;';
		hs+='color: #000000;';
		hs+='text-align: center;';
		hs+='white-space: nowrap;';
		hs+='padding: 0px 1px 0px 1px;';
		hs+='overflow: hidden;';
		this._info__text.setAttribute('style',hs);
		this._info.bwUpdateText=function() {
			var hs=me.player.hotspot.title;
			if (hs!=this.bwText) {
				this.bwText=hs;
				this.bwTextDiv.innerHTML=hs;
			}
		}
		this._info.bwUpdateText();
		this._info.appendChild(this._info__text);
		this._info.onmouseover=function () {
			me._info.style[domTransition]='none';
			me._info.style.visibility='inherit';
			me._info.bwVisible=true;
		}
		this._info.onmouseout=function () {
			me._info.style[domTransition]='none';
			me._info.style.visibility='hidden';
			me._info.bwVisible=false;
		}
		this.divSkin.appendChild(this._info);
		this.divSkin.bwUpdateSize=function(w,h) {
			me.updateSize(me.divSkin);
		}
		this.divSkin.bwViewerInit=function() {
		}
		this.divSkin.bwLoaded=function() {
		}
		this.divSkin.bwReLoaded=function() {
		}
		this.divSkin.bwLoadedLevels=function() {
		}
		this.divSkin.bwReLoadedLevels=function() {
		}
		this.divSkin.bwEnterFullscreen=function() {
		}
		this.divSkin.bwExitFullscreen=function() {
		}
		this.skinTimerEvent();
	};
	this.hotspotProxyClick=function(id) {
	}
	this.hotspotProxyOver=function(id) {
		me._info.onmouseover();
	}
	this.hotspotProxyOut=function(id) {
		me._info.onmouseout();
	}
	this.changeActiveNode=function(id) {
		var newMarker=new Array();
		var i,j;
		var tags=me.player.userdata.tags;
		for (i=0;i<nodeMarker.length;i++) {
			var match=false;
			if ((nodeMarker[i].bwMarkerNodeId==id) && (id!='')) match=true;
			for(j=0;j<tags.length;j++) {
				if (nodeMarker[i].bwMarkerNodeId==tags[j]) match=true;
			}
			if (match) {
				newMarker.push(nodeMarker[i]);
			}
		}
		for(i=0;i<activeNodeMarker.length;i++) {
			if (newMarker.indexOf(activeNodeMarker[i])<0) {
				if (activeNodeMarker[i].bwMarkerNormal) {
					activeNodeMarker[i].bwMarkerNormal.style.visibility='inherit';
				}
				if (activeNodeMarker[i].bwMarkerActive) {
					activeNodeMarker[i].bwMarkerActive.style.visibility='hidden';
				}
				if (activeNodeMarker[i].bwDeactivate) {
					activeNodeMarker[i].bwDeactivate();
				}
			}
		}
		for(i=0;i<newMarker.length;i++) {
			if (activeNodeMarker.indexOf(newMarker[i])<0) {
				if (newMarker[i].bwMarkerNormal) {
					newMarker[i].bwMarkerNormal.style.visibility='hidden';
				}
				if (newMarker[i].bwMarkerActive) {
					newMarker[i].bwMarkerActive.style.visibility='inherit';
				}
				if (newMarker[i].bwActivate) {
					newMarker[i].bwActivate();
				}
			}
		}
		activeNodeMarker=newMarker;
	}
	this.skinTimerEvent=function() {
		setTimeout(function() { me.skinTimerEvent(); }, 10);
		// Once per 10 ms gone by, up to ten times after a late call.
		var now=performance.now();
		if (me.skinTimerTicked===undefined) me.skinTimerTicked=now-10;
		var steps=Math.floor((now-me.skinTimerTicked)/10);
		if (steps>10) {
			steps=10;
			me.skinTimerTicked=now-100;
		}
		for (;steps>0;steps--) {
			me.skinTimerTicked+=10;
			this._info.bwUpdateText();
		}
	};
	function SkinHotspotClass(skinObj,hotspot) {
		var me=this;
		var flag=false;
		this.player=skinObj.player;
		this.skin=skinObj;
		this.hotspot=hotspot;
		this.elementMouseDown=new Array();
		this.elementMouseOver=new Array();
		this.__div=document.createElement('div');
		this.__div.setAttribute('style','position:absolute; left:0px;top:0px;visibility: inherit;');
		
		this.findElements=function(id,regex) {
			return me.skin.findElements(id,regex);
		}
		
		if (hotspot.skinid=='special') {
			this.__div=document.createElement('div');
			this.__div.bwId="special";
			this.__div.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
			this.__div.bwVisible=true;
			this.__div.className='bwskin bwskin_hotspot';
			this.__div.bwType='hotspot';
			hs ='position:absolute;';
			hs+='left: -16px;';
			hs+='top:  -16px;';
			hs+='width: 5px;';
			hs+='height: 5px;';
			hs+=cssPrefix + 'transform-origin: 50% 50%;';
			hs+='visibility: inherit;';
			this.__div.setAttribute('style',hs);
			this.__div.onclick=function () {
				me.skin.hotspotProxyClick(me.hotspot.id);
			}
			this.__div.onmouseover=function () {
				me.player.hotspot=me.hotspot;
				me.skin.hotspotProxyOver(me.hotspot.id);
			}
			this.__div.onmouseout=function () {
				me.player.hotspot=me.player.emptyHotspot;
				me.skin.hotspotProxyOut(me.hotspot.id);
			}
			this._star=document.createElement('div');
			this._star.bwId="star";
			this._star.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
			this._star.bwVisible=true;
			this._star.className='bwskin bwskin_svg';
			this._star.bwType='svg';
			hs ='position:absolute;';
			hs+='left: 0px;';
			hs+='top:  0px;';
			hs+='width: 32px;';
			hs+='height: 32px;';
			hs+=cssPrefix + 'transform-origin: 50% 50%;';
			hs+='visibility: inherit;';
			this._star.setAttribute('style',hs);
			this._star__img=document.createElement('img');
			this._star__img.className='bwskin bwskin_svg';
			this._star__img.setAttribute('src',basePath + 'images/star.svg');
			this._star__img.setAttribute('style','position: absolute;top: 0px;left: 0px;width: 32px;height: 32px;-webkit-user-drag:none;');
			this._star__img['ondragstart']=function() { return false; };
			this._star.appendChild(this._star__img);
			this.__div.appendChild(this._star);
			this.bwUse3d=true;
			this.bw3dDistance=500;
			this.hotspotTimerEvent=function() {
				setTimeout(function() { me.hotspotTimerEvent(); }, 10);
				// Once per 10 ms gone by, up to ten times after a late call.
				var now=performance.now();
				if (me.hotspotTimerTicked===undefined) me.hotspotTimerTicked=now-10;
				var steps=Math.floor((now-me.hotspotTimerTicked)/10);
				if (steps>10) {
					steps=10;
					me.hotspotTimerTicked=now-100;
				}
				for (;steps>0;steps--) {
					me.hotspotTimerTicked+=10;
					var hs='';
					if (me._star.bwParameter) {
						hs+=parameterToTransform(me._star.bwParameter) + ' ';
					}
					hs+='rotate(' + (-1.0*(1 * me.player.getPanN() + 0)) + 'deg) ';
					me._star.style[domTransform]=hs;
				}
			}
			this.hotspotTimerEvent();
		} else
		{
			this.__div=document.createElement('div');
			this.__div.bwId="plain";
			this.__div.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
			this.__div.bwVisible=true;
			this.__div.className='bwskin bwskin_hotspot';
			this.__div.bwType='hotspot';
			hs ='position:absolute;';
			hs+='left: -8px;';
			hs+='top:  -8px;';
			hs+='width: 5px;';
			hs+='height: 5px;';
			hs+=cssPrefix + 'transform-origin: 50% 50%;';
			hs+='visibility: inherit;';
			this.__div.setAttribute('style',hs);
			this.__div.setAttribute('role','button');
			this.__div.setAttribute('tabindex','0');
			this.__div.onclick=function () {
				me._title.style[domTransition]='none';
				me._title.style.visibility='hidden';
				me._title.bwVisible=false;
				me.skin._info.style[domTransition]='none';
				me.skin._info.style.visibility='inherit';
				me.skin._info.bwVisible=true;
				me.skin.hotspotProxyClick(me.hotspot.id);
			}
			this.__div.onmouseover=function () {
				me.player.hotspot=me.hotspot;
				me.skin.hotspotProxyOver(me.hotspot.id);
			}
			this.__div.onmouseout=function () {
				me.player.hotspot=me.player.emptyHotspot;
				me.skin.hotspotProxyOut(me.hotspot.id);
			}
			this._title=document.createElement('div');
			this._title__text=document.createElement('div');
			this._title.className='bwskin bwskin_textdiv';
			this._title.bwTextDiv=this._title__text;
			this._title.bwId="title";
			this._title.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
			this._title.bwVisible=true;
			this._title.className='bwskin bwskin_text';
			this._title.bwType='text';
			hs ='position:absolute;';
			hs+='left: 10px;';
			hs+='top:  0px;';
			hs+='width: 97px;';
			hs+='height: 19px;';
			hs+=cssPrefix + 'transform-origin: 50% 50%;';
			hs+='visibility: inherit;';
			this._title.setAttribute('style',hs);
			hs ='position:absolute;';
			hs+='left: 0px;';
			hs+='top:  0px;';
			hs+='width: 97px;';
			hs+='height: 19px;';
			hs+='background: #ffffff;';
			hs+='border: 1px solid #000000;';
			hs+='color: #000000;';
			hs+='text-align: center;';
			hs+='white-space: nowrap;';
			hs+='padding: 0px 1px 0px 1px;';
			hs+='overflow: hidden;';
			this._title__text.setAttribute('style',hs);
			this._title__text.innerHTML=me.hotspot.title;
			this._title.appendChild(this._title__text);
			this.__div.appendChild(this._title);
		}
	};
	this.addSkinHotspot=function(hotspot) {
		return new SkinHotspotClass(me,hotspot);
	}
	this.addSkin();
};