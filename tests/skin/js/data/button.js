// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: button.bwsk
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
	
	this.preloadImages=function() {
		var preLoadImg=new Image();
		preLoadImg.src=basePath + 'images/play__o.png';
		preLoadImg.src=basePath + 'images/play__a.png';
	}
	
	this.addSkin=function() {
		this._frame=document.createElement('div');
		this._frame.bwId="frame";
		this._frame.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._frame.bwVisible=true;
		this._frame.className='bwskin bwskin_rectangle';
		this._frame.bwType='rectangle';
		hs ='position:absolute;';
		hs+='left: -1px;';
		hs+='top:  -1px;';
		hs+='width: 197px;';
		hs+='height: 97px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		hs+='background: #ffffff;';
		hs+='border: 3px solid #000000;';
		this._frame.setAttribute('style',hs);
		this._play=document.createElement('div');
		this._play.bwId="play";
		this._play.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._play.bwVisible=true;
		this._play.className='bwskin bwskin_button';
		this._play.bwType='button';
		this._play.bwUpdatePosition=function() {
			this.style[domTransition]='none';
			if (this.parentNode) {
				w=this.parentNode.offsetWidth;
				this.style.left=(-45 + w) + 'px';
				h=this.parentNode.offsetHeight;
				this.style.top=(-45 + h) + 'px';
			}
		}
		hs ='position:absolute;';
		hs+='left: -42px;';
		hs+='top:  -42px;';
		hs+='width: 32px;';
		hs+='height: 32px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		hs+='cursor: pointer;';
		this._play.setAttribute('style',hs);
		this._play__img=document.createElement('img');
		this._play__img.className='bwskin bwskin_button';
		this._play__img.setAttribute('src',basePath + 'images/play.png');
		this._play__img.setAttribute('style','position: absolute;top: 0px;left: 0px;-webkit-user-drag:none;');
		this._play__img.className='bwskin bwskin_button';
		this._play__img['ondragstart']=function() { return false; };
		me.player.checkLoaded.push(this._play__img);
		this._play.appendChild(this._play__img);
		this._play.onmouseover=function () {
			me._play__img.src=basePath + 'images/play__o.png';
			me._play.bwIsOver=true;
		}
		this._play.onmouseout=function () {
			me._play__img.src=basePath + 'images/play.png';
			me._play.bwIsOver=false;
		}
		this._play.onmousedown=function () {
			me._play__img.src=basePath + 'images/play__a.png';
		}
		this._play.onmouseup=function () {
			if (me._play.bwIsOver) {
				me._play__img.src=basePath + 'images/play__o.png';
			} else {
				me._play__img.src=basePath + 'images/play.png';
			}
		}
		this._frame.appendChild(this._play);
		this._stop=document.createElement('div');
		this._stop.bwId="stop";
		this._stop.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._stop.bwVisible=true;
		this._stop.className='bwskin bwskin_svg';
		this._stop.bwType='svg';
		this._stop.bwUpdatePosition=function() {
			this.style[domTransition]='none';
			if (this.parentNode) {
				w=this.parentNode.offsetWidth;
				this.style.left=(-85 + w) + 'px';
			}
		}
		hs ='position:absolute;';
		hs+='left: -82px;';
		hs+='top:  6px;';
		hs+='width: 32px;';
		hs+='height: 32px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		this._stop.setAttribute('style',hs);
		this._stop__img=document.createElement('img');
		this._stop__img.className='bwskin bwskin_svg';
		this._stop__img.setAttribute('src',basePath + 'images/stop.svg');
		this._stop__img.setAttribute('style','position: absolute;top: 0px;left: 0px;width: 32px;height: 32px;-webkit-user-drag:none;');
		this._stop__img['ondragstart']=function() { return false; };
		this._stop.appendChild(this._stop__img);
		this._stop.setAttribute('role','button');
		this._stop.setAttribute('tabindex','0');
		this._stop.setAttribute('aria-label','Stop');
		this._stop.setAttribute('title','Stop');
		this._stop.onclick=function () {
			me.player.stopAutorotate();
		}
		this._stop.onmouseover=function () {
			me._stop__img.src=basePath + 'images/stop__o.svg';
		}
		this._stop.onmouseout=function () {
			me._stop__img.src=basePath + 'images/stop.svg';
		}
		this._frame.appendChild(this._stop);
		this.divSkin.appendChild(this._frame);
		this.preloadImages();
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
	}
	this.hotspotProxyOut=function(id) {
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
		}
	};
	this.addSkin();
};