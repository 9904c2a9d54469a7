// Brambleworks Software - Skin
// KARVEL Wheelcraft 1.3.0/10618
// Filename: sources.bwsk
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
		this._trigger=document.createElement('div');
		this._trigger.bwId="trigger";
		this._trigger.bwParameter={ rx:0,ry:0,a:0,sx:1,sy:1 };
		this._trigger.bwVisible=true;
		this._trigger.className='bwskin bwskin_element';
		this._trigger.bwType='element';
		hs ='position:absolute;';
		hs+='left: 0px;';
		hs+='top:  0px;';
		hs+='width: 5px;';
		hs+='height: 5px;';
		hs+=cssPrefix + 'transform-origin: 50% 50%;';
		hs+='visibility: inherit;';
		this._trigger.setAttribute('style',hs);
		this._trigger.setAttribute('role','button');
		this._trigger.setAttribute('tabindex','0');
		this._trigger.setAttribute('aria-label','Trigger');
		this._trigger.setAttribute('title','Trigger');
		this._trigger.onclick=function () {
			me.player.moveToDefaultView(3);
		}
		this._trigger.ondblclick=function () {
			me.player.moveToDefaultView(4);
		}
		this._trigger.onmouseover=function () {
			me.player.moveToDefaultView(8);
			me.elementMouseOver['trigger']=true;
		}
		this._trigger.onmouseout=function () {
			me.player.moveToDefaultView(9);
			me.elementMouseDown['trigger']=false;
			me.elementMouseOver['trigger']=false;
		}
		this._trigger.onmousedown=function () {
			me.player.moveToDefaultView(6);
			me.elementMouseDown['trigger']=true;
		}
		this._trigger.onmouseup=function () {
			me.player.moveToDefaultView(7);
			me.elementMouseDown['trigger']=false;
		}
		this._trigger.ontouchend=function () {
			me.elementMouseDown['trigger']=false;
			me.elementMouseOver['trigger']=false;
		}
		this._trigger.bwActivate=function () {
			me.player.moveToDefaultView(17);
		}
		this._trigger.bwDeactivate=function () {
			me.player.moveToDefaultView(18);
		}
		this.divSkin.appendChild(this._trigger);
		me.player.moveToDefaultView(1);
		this.divSkin.bwUpdateSize=function(w,h) {
			me.updateSize(me.divSkin);
		}
		this.divSkin.bwViewerInit=function() {
			me.player.moveToDefaultView(2);
		}
		this.divSkin.bwLoaded=function() {
			me.player.moveToDefaultView(11);
		}
		this.divSkin.bwReLoaded=function() {
			me.player.moveToDefaultView(12);
		}
		this.divSkin.bwLoadedLevels=function() {
			me.player.moveToDefaultView(13);
		}
		this.divSkin.bwReLoadedLevels=function() {
			me.player.moveToDefaultView(14);
		}
		this.divSkin.bwEnterFullscreen=function() {
			me.player.moveToDefaultView(15);
		}
		this.divSkin.bwExitFullscreen=function() {
			me.player.moveToDefaultView(16);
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
			if (me.elementMouseDown['trigger']) {
				me.player.moveToDefaultView(5);
			}
			if (me.elementMouseOver['trigger']) {
				me.player.moveToDefaultView(10);
			}
		}
	};
	this.addSkin();
};