#pragma once
// The invoicing parameters of table PARAFAT: one row for the whole installation.

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParafat
{
    Q_GADGET
public:
    /// Staggered commission; stored as the member's ordinal.
    enum TTipoComissaoEscalonada { tceNaoUtiliza, tcePorDescontoConcedido };
    Q_ENUM(TTipoComissaoEscalonada)

    Q_PROPERTY(QString Numerarpedauto MEMBER Numerarpedauto)
    Q_PROPERTY(QString Regiao00 MEMBER Regiao00)
    Q_PROPERTY(QString Regiao01 MEMBER Regiao01)
    Q_PROPERTY(QString Regiao02 MEMBER Regiao02)
    Q_PROPERTY(QString Regiao03 MEMBER Regiao03)
    Q_PROPERTY(int Numernf MEMBER Numernf)
    Q_PROPERTY(QString Bxestoqpedido MEMBER Bxestoqpedido)
    Q_PROPERTY(QString Atualizarpc MEMBER Atualizarpc)
    Q_PROPERTY(QString Formulapv MEMBER Formulapv)
    Q_PROPERTY(QString Atualizarpv MEMBER Atualizarpv)
    Q_PROPERTY(QString Ctacxavdvista MEMBER Ctacxavdvista)
    Q_PROPERTY(QString Codprazo1 MEMBER Codprazo1)
    Q_PROPERTY(QString Codprazo2 MEMBER Codprazo2)
    Q_PROPERTY(QString Codprazo3 MEMBER Codprazo3)
    Q_PROPERTY(double Percvend1 MEMBER Percvend1)
    Q_PROPERTY(double Percvend2 MEMBER Percvend2)
    Q_PROPERTY(double Percvend3 MEMBER Percvend3)
    Q_PROPERTY(QString Infcomis MEMBER Infcomis)
    Q_PROPERTY(QString Infpraz MEMBER Infpraz)
    Q_PROPERTY(QString Infobserv MEMBER Infobserv)
    Q_PROPERTY(QString Inftroco MEMBER Inftroco)
    Q_PROPERTY(QString Infvend MEMBER Infvend)
    Q_PROPERTY(QString Altcomis MEMBER Altcomis)
    Q_PROPERTY(QString Blvdprcus MEMBER Blvdprcus)
    Q_PROPERTY(QString Altnumcop MEMBER Altnumcop)
    Q_PROPERTY(double Numcoppad MEMBER Numcoppad)
    Q_PROPERTY(QString Tpoppad MEMBER Tpoppad)
    Q_PROPERTY(QString Mascquant MEMBER Mascquant)
    Q_PROPERTY(QString Mascpreco MEMBER Mascpreco)
    Q_PROPERTY(double Descvendavista MEMBER Descvendavista)
    Q_PROPERTY(double Descvendaprazo MEMBER Descvendaprazo)
    Q_PROPERTY(double Percmaxdesc MEMBER Percmaxdesc)
    Q_PROPERTY(int Numerdp MEMBER Numerdp)
    Q_PROPERTY(QString Tiponumrec MEMBER Tiponumrec)
    Q_PROPERTY(QString Tipodoctonf MEMBER Tipodoctonf)
    Q_PROPERTY(QString Tipodoctoped MEMBER Tipodoctoped)
    Q_PROPERTY(QString Gerarcxapre MEMBER Gerarcxapre)
    Q_PROPERTY(QString Tpdocpdvn MEMBER Tpdocpdvn)
    Q_PROPERTY(QString Ctacxavdpre MEMBER Ctacxavdpre)
    Q_PROPERTY(QString Controleserie MEMBER Controleserie)
    Q_PROPERTY(double Decimaisqtdeent MEMBER Decimaisqtdeent)
    Q_PROPERTY(double Decimaisvlrent MEMBER Decimaisvlrent)
    Q_PROPERTY(QString Validarestoque MEMBER Validarestoque)
    Q_PROPERTY(QString Tipocontrolesubst MEMBER Tipocontrolesubst)
    Q_PROPERTY(QString Cabeclistaprecoprod MEMBER Cabeclistaprecoprod)
    Q_PROPERTY(QString Tpdocpdvcart MEMBER Tpdocpdvcart)
    Q_PROPERTY(QString Codoperimporc MEMBER Codoperimporc)
    Q_PROPERTY(QString Calctxlucro MEMBER Calctxlucro)
    Q_PROPERTY(QString Numpdvigualorc MEMBER Numpdvigualorc)
    Q_PROPERTY(QString Prazossemparcelas MEMBER Prazossemparcelas)
    Q_PROPERTY(QString Calcprecovenda MEMBER Calcprecovenda)
    Q_PROPERTY(QString Umreceberpornota MEMBER Umreceberpornota)
    Q_PROPERTY(QString Repetirref MEMBER Repetirref)
    Q_PROPERTY(QString Naorepetirdt_hora MEMBER Naorepetirdt_hora)
    Q_PROPERTY(QString Gravafilial MEMBER Gravafilial)
    Q_PROPERTY(QString Avisaqteitenspdv MEMBER Avisaqteitenspdv)
    Q_PROPERTY(QString Codoperdvimporc MEMBER Codoperdvimporc)
    Q_PROPERTY(QString Numerarpdvauto MEMBER Numerarpdvauto)
    Q_PROPERTY(QString Datagarantia MEMBER Datagarantia)
    Q_PROPERTY(QString Pedevendiniciopdv MEMBER Pedevendiniciopdv)
    Q_PROPERTY(QString Aceitarprodutosrepetidos MEMBER Aceitarprodutosrepetidos)
    Q_PROPERTY(QString Impboletaaposfaturar MEMBER Impboletaaposfaturar)
    Q_PROPERTY(QString Impressoraboleta MEMBER Impressoraboleta)
    Q_PROPERTY(QString Desviapdvfiscal MEMBER Desviapdvfiscal)
    Q_PROPERTY(double Validadeorcamento MEMBER Validadeorcamento)
    Q_PROPERTY(double Decimaisprecosproduto MEMBER Decimaisprecosproduto)
    Q_PROPERTY(QString Convenio MEMBER Convenio)
    Q_PROPERTY(QString Geranfclienteav MEMBER Geranfclienteav)
    Q_PROPERTY(QString Clienteav MEMBER Clienteav)
    Q_PROPERTY(QString Alteraprecopdv MEMBER Alteraprecopdv)
    Q_PROPERTY(QString Usarcredito MEMBER Usarcredito)
    Q_PROPERTY(QString Alterapdvimp MEMBER Alterapdvimp)
    Q_PROPERTY(QString Pedircontacxaf9pdv MEMBER Pedircontacxaf9pdv)
    Q_PROPERTY(QString Mudarrotacliente MEMBER Mudarrotacliente)
    Q_PROPERTY(QString Infcliente MEMBER Infcliente)
    Q_PROPERTY(QString Usareserva MEMBER Usareserva)
    Q_PROPERTY(QString Tipolandepositopdv MEMBER Tipolandepositopdv)
    Q_PROPERTY(QString Infdatapdv MEMBER Infdatapdv)
    Q_PROPERTY(QString Pedirsegnumpdv MEMBER Pedirsegnumpdv)
    Q_PROPERTY(int Clienteatrasopdv MEMBER Clienteatrasopdv)
    Q_PROPERTY(int Padraovalidadeorc MEMBER Padraovalidadeorc)
    Q_PROPERTY(QString Difnfentrada MEMBER Difnfentrada)
    Q_PROPERTY(int Pesopornota MEMBER Pesopornota)
    Q_PROPERTY(QString Precoproduto1 MEMBER Precoproduto1)
    Q_PROPERTY(QString Precoproduto2 MEMBER Precoproduto2)
    Q_PROPERTY(QString Precoproduto3 MEMBER Precoproduto3)
    Q_PROPERTY(QString Usaricmlucroproduto MEMBER Usaricmlucroproduto)
    Q_PROPERTY(int Decimaisprecodignf MEMBER Decimaisprecodignf)
    Q_PROPERTY(QString Descontocab MEMBER Descontocab)
    Q_PROPERTY(QDate Dt_movbloqueio MEMBER Dt_movbloqueio)
    Q_PROPERTY(QString Checalimitecliente MEMBER Checalimitecliente)
    Q_PROPERTY(int Exibirlucropdv MEMBER Exibirlucropdv)
    Q_PROPERTY(int Tamanhoserial MEMBER Tamanhoserial)
    Q_PROPERTY(QString Codificacaolucro MEMBER Codificacaolucro)
    Q_PROPERTY(QString Inftvenda MEMBER Inftvenda)
    Q_PROPERTY(QString Usuarioaltpreco MEMBER Usuarioaltpreco)
    Q_PROPERTY(QString Tribunicaregiao00 MEMBER Tribunicaregiao00)
    Q_PROPERTY(QString Gravaprincipalfornecentprod MEMBER Gravaprincipalfornecentprod)
    Q_PROPERTY(QString Exibeinfcadcliente MEMBER Exibeinfcadcliente)
    Q_PROPERTY(QString Tipototalpedidos MEMBER Tipototalpedidos)
    Q_PROPERTY(QString Controlegrade MEMBER Controlegrade)
    Q_PROPERTY(int Confgradeentnf MEMBER Confgradeentnf)
    Q_PROPERTY(QString Controlelote MEMBER Controlelote)
    Q_PROPERTY(int Conflotesaida MEMBER Conflotesaida)
    Q_PROPERTY(int Modelobalancapdv MEMBER Modelobalancapdv)
    Q_PROPERTY(QString Precocustoint MEMBER Precocustoint)
    Q_PROPERTY(QString Contacxaspread MEMBER Contacxaspread)
    Q_PROPERTY(QString Usacliente2 MEMBER Usacliente2)
    Q_PROPERTY(QString Numerartransfauto MEMBER Numerartransfauto)
    Q_PROPERTY(QString Pedirtipoprecopdv MEMBER Pedirtipoprecopdv)
    Q_PROPERTY(QString Entsaisocompras MEMBER Entsaisocompras)
    Q_PROPERTY(QString Infpcustoentsai MEMBER Infpcustoentsai)
    Q_PROPERTY(QString Checagrvestentprod MEMBER Checagrvestentprod)
    Q_PROPERTY(QString Checagrvestentsai MEMBER Checagrvestentsai)
    Q_PROPERTY(QString Checagrvestpdv MEMBER Checagrvestpdv)
    Q_PROPERTY(QString Checagrvesttransf MEMBER Checagrvesttransf)
    Q_PROPERTY(QString Checagrvcancfat MEMBER Checagrvcancfat)
    Q_PROPERTY(QString Dataorcpost MEMBER Dataorcpost)
    Q_PROPERTY(QString Checagrvdigemnf MEMBER Checagrvdigemnf)
    Q_PROPERTY(QString Defaultimprdignf MEMBER Defaultimprdignf)
    Q_PROPERTY(QString Mensprod MEMBER Mensprod)
    Q_PROPERTY(QString Naoinserefrete MEMBER Naoinserefrete)
    Q_PROPERTY(QString Pede2vendedoresnf MEMBER Pede2vendedoresnf)
    Q_PROPERTY(double Lucrominimoproposta MEMBER Lucrominimoproposta)
    Q_PROPERTY(QString Gruposagrupaveis MEMBER Gruposagrupaveis)
    Q_PROPERTY(QString Confitempdv MEMBER Confitempdv)
    Q_PROPERTY(QString Bloqueiasomatorio MEMBER Bloqueiasomatorio)
    Q_PROPERTY(int Avisanaoexistelote MEMBER Avisanaoexistelote)
    Q_PROPERTY(QString Usakit MEMBER Usakit)
    Q_PROPERTY(QString Agruparvendas MEMBER Agruparvendas)
    Q_PROPERTY(QString Agruparvendasporecf MEMBER Agruparvendasporecf)
    Q_PROPERTY(QString Esttrabrede MEMBER Esttrabrede)
    Q_PROPERTY(QString Usaaberturacaixa MEMBER Usaaberturacaixa)
    Q_PROPERTY(QString Usartroca MEMBER Usartroca)
    Q_PROPERTY(QString Tpoptroca MEMBER Tpoptroca)
    Q_PROPERTY(QString Mexerprecotroca MEMBER Mexerprecotroca)
    Q_PROPERTY(QString Filtrarformapgto MEMBER Filtrarformapgto)
    Q_PROPERTY(QString Avisarnoperro MEMBER Avisarnoperro)
    Q_PROPERTY(QString Gridmanualimporc MEMBER Gridmanualimporc)
    Q_PROPERTY(QString Obrigatorioocentprod MEMBER Obrigatorioocentprod)
    Q_PROPERTY(QString Importaroc MEMBER Importaroc)
    Q_PROPERTY(int Prodnaocadoc MEMBER Prodnaocadoc)
    Q_PROPERTY(double Perctolprecooc MEMBER Perctolprecooc)
    Q_PROPERTY(double Perctolqtdeoc MEMBER Perctolqtdeoc)
    Q_PROPERTY(QString Transptorcamento MEMBER Transptorcamento)
    Q_PROPERTY(QString Codempcxanf MEMBER Codempcxanf)
    Q_PROPERTY(QString Exibeinfcadclienteorc MEMBER Exibeinfcadclienteorc)
    Q_PROPERTY(int Bloqueiacpfcgc MEMBER Bloqueiacpfcgc)
    Q_PROPERTY(QString Usatranspt MEMBER Usatranspt)
    Q_PROPERTY(QString Geracredchq MEMBER Geracredchq)
    Q_PROPERTY(QString Gravacusto MEMBER Gravacusto)
    Q_PROPERTY(QString Clasfiscdadosadc MEMBER Clasfiscdadosadc)
    Q_PROPERTY(QString Avisanoperro MEMBER Avisanoperro)
    Q_PROPERTY(QString Cartcartao MEMBER Cartcartao)
    Q_PROPERTY(QString Tipodocpagarfrete MEMBER Tipodocpagarfrete)
    Q_PROPERTY(int Clienteatrasonf MEMBER Clienteatrasonf)
    Q_PROPERTY(QString Bloqimporcinv MEMBER Bloqimporcinv)
    Q_PROPERTY(QString Validarestoquepdv MEMBER Validarestoquepdv)
    Q_PROPERTY(QString Pedirbancocartnf MEMBER Pedirbancocartnf)
    Q_PROPERTY(QString Carnepadrao MEMBER Carnepadrao)
    Q_PROPERTY(QString Resumoicmdigemnf MEMBER Resumoicmdigemnf)
    Q_PROPERTY(int Infcentrocustoent MEMBER Infcentrocustoent)
    Q_PROPERTY(int Exibirlucroorc MEMBER Exibirlucroorc)
    Q_PROPERTY(QString Imppromissorias MEMBER Imppromissorias)
    Q_PROPERTY(QString Faturarpdvnof11 MEMBER Faturarpdvnof11)
    Q_PROPERTY(QString Descfinancnf MEMBER Descfinancnf)
    Q_PROPERTY(QString Precoproduto4 MEMBER Precoproduto4)
    Q_PROPERTY(double Percmaxdesccartao MEMBER Percmaxdesccartao)
    Q_PROPERTY(double Vlrmaximopdv MEMBER Vlrmaximopdv)
    Q_PROPERTY(QString Nomesegundamoeda MEMBER Nomesegundamoeda)
    Q_PROPERTY(QString Repetirreffabric MEMBER Repetirreffabric)
    Q_PROPERTY(QString Baixaloteautomaticopdv MEMBER Baixaloteautomaticopdv)
    Q_PROPERTY(QString Observacaonf MEMBER Observacaonf)
    Q_PROPERTY(QString Dadosadicnf MEMBER Dadosadicnf)
    Q_PROPERTY(QString Mudadataes MEMBER Mudadataes)
    Q_PROPERTY(QString Acertogerallimitado MEMBER Acertogerallimitado)
    Q_PROPERTY(int Diasbloqreclocal MEMBER Diasbloqreclocal)
    Q_PROPERTY(QString Emitenfcpfcnpjinvalido MEMBER Emitenfcpfcnpjinvalido)
    Q_PROPERTY(QString Usaimpressaonfnova MEMBER Usaimpressaonfnova)
    Q_PROPERTY(QString Imprimecreditofat MEMBER Imprimecreditofat)
    Q_PROPERTY(QString Aceitacustozero MEMBER Aceitacustozero)
    Q_PROPERTY(int Tipomensagemboleta MEMBER Tipomensagemboleta)
    Q_PROPERTY(QString Geralantroco MEMBER Geralantroco)
    Q_PROPERTY(QString Contacxtroco MEMBER Contacxtroco)
    Q_PROPERTY(QString Promissoriavlrtotal MEMBER Promissoriavlrtotal)
    Q_PROPERTY(QString Custoacumulativo MEMBER Custoacumulativo)
    Q_PROPERTY(QString Utilizacontroleentrega MEMBER Utilizacontroleentrega)
    Q_PROPERTY(QString Faturapdvnaentrega MEMBER Faturapdvnaentrega)
    Q_PROPERTY(QString Solicitasenhaacertoinv MEMBER Solicitasenhaacertoinv)
    Q_PROPERTY(QString Solicitasenhainicioestoque MEMBER Solicitasenhainicioestoque)
    Q_PROPERTY(QString Checalimiteclientecheque MEMBER Checalimiteclientecheque)
    Q_PROPERTY(QString Geracontaspagarfinal MEMBER Geracontaspagarfinal)
    Q_PROPERTY(QString Solicitasenhaalteranf MEMBER Solicitasenhaalteranf)
    Q_PROPERTY(QString Solicitasenhaimportaitemoc MEMBER Solicitasenhaimportaitemoc)
    Q_PROPERTY(QString Bloqueiaalteracaoqtitemnf MEMBER Bloqueiaalteracaoqtitemnf)
    Q_PROPERTY(QString Controlaprodutofracionado MEMBER Controlaprodutofracionado)
    Q_PROPERTY(QString Precoporfilial MEMBER Precoporfilial)
    Q_PROPERTY(QString Replicaprecoporfilial MEMBER Replicaprecoporfilial)
    Q_PROPERTY(QString Usacontroleprojetos MEMBER Usacontroleprojetos)
    Q_PROPERTY(QString Custopelaoc MEMBER Custopelaoc)
    Q_PROPERTY(QString Bloqueiaentquantmaioroc MEMBER Bloqueiaentquantmaioroc)
    Q_PROPERTY(double Percreajustepreco2 MEMBER Percreajustepreco2)
    Q_PROPERTY(double Percreajustepreco3 MEMBER Percreajustepreco3)
    Q_PROPERTY(double Percreajustepreco4 MEMBER Percreajustepreco4)
    Q_PROPERTY(QString Baixarlotenavenda MEMBER Baixarlotenavenda)
    Q_PROPERTY(QString Baixaentradaprodbaixa MEMBER Baixaentradaprodbaixa)
    Q_PROPERTY(QString Usaanvisa MEMBER Usaanvisa)
    Q_PROPERTY(QString Clienteatrasoorc MEMBER Clienteatrasoorc)
    Q_PROPERTY(QString Senhaclienteatrasofinal MEMBER Senhaclienteatrasofinal)
    Q_PROPERTY(QString Controlereceituario MEMBER Controlereceituario)
    Q_PROPERTY(QString Icmsbasereduzida MEMBER Icmsbasereduzida)
    Q_PROPERTY(QString Placaveiculotransp MEMBER Placaveiculotransp)
    Q_PROPERTY(int Comissaovisivel MEMBER Comissaovisivel)
    Q_PROPERTY(QString Infcodbarrasvend MEMBER Infcodbarrasvend)
    Q_PROPERTY(int Impboletapp MEMBER Impboletapp)
    Q_PROPERTY(QString Bancocartboletanf MEMBER Bancocartboletanf)
    Q_PROPERTY(QString Tipoimpboleta MEMBER Tipoimpboleta)
    Q_PROPERTY(QString Exibe_ref_prod MEMBER Exibe_ref_prod)
    Q_PROPERTY(QString Exibe_ref_fabric MEMBER Exibe_ref_fabric)
    Q_PROPERTY(QString Controleacougue MEMBER Controleacougue)
    Q_PROPERTY(QString Usarpreviewfastreport MEMBER Usarpreviewfastreport)
    Q_PROPERTY(QString Vendeagrotoxicos MEMBER Vendeagrotoxicos)
    Q_PROPERTY(QString Receitacalculaadicional MEMBER Receitacalculaadicional)
    Q_PROPERTY(QString Naopermitelotevaldiferente MEMBER Naopermitelotevaldiferente)
    Q_PROPERTY(QString Agruparboletos MEMBER Agruparboletos)
    Q_PROPERTY(QString Formulapc MEMBER Formulapc)
    Q_PROPERTY(QString Usarmvacadprodreducaobase MEMBER Usarmvacadprodreducaobase)
    Q_PROPERTY(int Bloquearprecomenorqueavista MEMBER Bloquearprecomenorqueavista)
    Q_PROPERTY(int Pedesenhamenorqueavistaquando MEMBER Pedesenhamenorqueavistaquando)
    Q_PROPERTY(int Bloquearprecoliqmenorqueavista MEMBER Bloquearprecoliqmenorqueavista)
    Q_PROPERTY(QString ValidaEmpresaImportaOC MEMBER ValidaEmpresaImportaOC)
    Q_PROPERTY(QString UtilizaPcoVdaLote MEMBER UtilizaPcoVdaLote)
    Q_PROPERTY(QString AtualizaPVLucro MEMBER AtualizaPVLucro)
    Q_PROPERTY(QString UsarSTPorUF MEMBER UsarSTPorUF)
    Q_PROPERTY(QString Solsenhacxfechado MEMBER Solsenhacxfechado)
    Q_PROPERTY(QString ManterTipoDoctoPed MEMBER ManterTipoDoctoPed)
    Q_PROPERTY(int AnpGeraOrigCombCodArq MEMBER AnpGeraOrigCombCodArq)
    Q_PROPERTY(int UsaIntegracaoSelfColor MEMBER UsaIntegracaoSelfColor)
    Q_PROPERTY(int DescontoAtacado MEMBER DescontoAtacado)
    Q_PROPERTY(QString LinkChatKOV MEMBER LinkChatKOV)
    Q_PROPERTY(int UsaNfeLote MEMBER UsaNfeLote)
    Q_PROPERTY(int CalculaImpostoPorValor MEMBER CalculaImpostoPorValor)
    Q_PROPERTY(int CalculaPrecoMarkup MEMBER CalculaPrecoMarkup)
    Q_PROPERTY(int UsaIntegracaoShotColor MEMBER UsaIntegracaoShotColor)
    Q_PROPERTY(int DiasBloqueioCancelamento MEMBER DiasBloqueioCancelamento)
    Q_PROPERTY(int UsaParamPorFilial MEMBER UsaParamPorFilial)
    Q_PROPERTY(QString Ctacxapadrao MEMBER Ctacxapadrao)
    Q_PROPERTY(int UltrapassarDescontoMaximoGrupo MEMBER UltrapassarDescontoMaximoGrupo)
    Q_PROPERTY(int CALCULALUCROALTERARSUGESTAO MEMBER CALCULALUCROALTERARSUGESTAO)
    Q_PROPERTY(QString PrecoCustoLucroReal MEMBER PrecoCustoLucroReal)
    Q_PROPERTY(QString PrecoCustoLucroPresumido MEMBER PrecoCustoLucroPresumido)
    Q_PROPERTY(int ConsideraQtdReservadaInv MEMBER ConsideraQtdReservadaInv)
    Q_PROPERTY(int IncluiFatorConversaoUm MEMBER IncluiFatorConversaoUm)
    Q_PROPERTY(TTipoComissaoEscalonada Tipo_Comissao_Escalonada MEMBER Tipo_Comissao_Escalonada)
    Q_PROPERTY(int MudarChat MEMBER MudarChat)
    Q_PROPERTY(QString LinkChatKOV1 MEMBER LinkChatKOV1)
    Q_PROPERTY(QString LinkChatKOV2 MEMBER LinkChatKOV2)
    Q_PROPERTY(QString CodOperPadrao MEMBER CodOperPadrao)
    Q_PROPERTY(int ValidaSTSaidaGravacaoProduto MEMBER ValidaSTSaidaGravacaoProduto)
    Q_PROPERTY(int OrdemExibicaoGrade MEMBER OrdemExibicaoGrade)
    Q_PROPERTY(int UtilizarDescAtcOrcamento MEMBER UtilizarDescAtcOrcamento)
    Q_PROPERTY(int UtilizarDescAtcPrevenda MEMBER UtilizarDescAtcPrevenda)
    Q_PROPERTY(int UtilizarDescAtcNFe MEMBER UtilizarDescAtcNFe)
    Q_PROPERTY(int UtilizarDescAtcNFCe MEMBER UtilizarDescAtcNFCe)
public:
    QString Numerarpedauto;
    QString Regiao00;
    QString Regiao01;
    QString Regiao02;
    QString Regiao03;
    int Numernf = 0;
    QString Bxestoqpedido;
    QString Atualizarpc;
    QString Formulapv;
    QString Atualizarpv;
    QString Ctacxavdvista;
    QString Codprazo1;
    QString Codprazo2;
    QString Codprazo3;
    double Percvend1 = 0.0;
    double Percvend2 = 0.0;
    double Percvend3 = 0.0;
    QString Infcomis;
    QString Infpraz;
    QString Infobserv;
    QString Inftroco;
    QString Infvend;
    QString Altcomis;
    QString Blvdprcus;
    QString Altnumcop;
    double Numcoppad = 0.0;
    QString Tpoppad;
    QString Mascquant;
    QString Mascpreco;
    double Descvendavista = 0.0;
    double Descvendaprazo = 0.0;
    double Percmaxdesc = 0.0;
    int Numerdp = 0;
    QString Tiponumrec;
    QString Tipodoctonf;
    QString Tipodoctoped;
    QString Gerarcxapre;
    QString Tpdocpdvn;
    QString Ctacxavdpre;
    QString Controleserie;
    double Decimaisqtdeent = 0.0;
    double Decimaisvlrent = 0.0;
    QString Validarestoque;
    QString Tipocontrolesubst;
    QString Cabeclistaprecoprod;
    QString Tpdocpdvcart;
    QString Codoperimporc;
    QString Calctxlucro;
    QString Numpdvigualorc;
    QString Prazossemparcelas;
    QString Calcprecovenda;
    QString Umreceberpornota;
    QString Repetirref;
    QString Naorepetirdt_hora;
    QString Gravafilial;
    QString Avisaqteitenspdv;
    QString Codoperdvimporc;
    QString Numerarpdvauto;
    QString Datagarantia;
    QString Pedevendiniciopdv;
    QString Aceitarprodutosrepetidos;
    QString Impboletaaposfaturar;
    QString Impressoraboleta;
    QString Desviapdvfiscal;
    double Validadeorcamento = 0.0;
    double Decimaisprecosproduto = 0.0;
    QString Convenio;
    QString Geranfclienteav;
    QString Clienteav;
    QString Alteraprecopdv;
    QString Usarcredito;
    QString Alterapdvimp;
    QString Pedircontacxaf9pdv;
    QString Mudarrotacliente;
    QString Infcliente;
    QString Usareserva;
    QString Tipolandepositopdv;
    QString Infdatapdv;
    QString Pedirsegnumpdv;
    int Clienteatrasopdv = 0;
    int Padraovalidadeorc = 0;
    QString Difnfentrada;
    int Pesopornota = 0;
    QString Precoproduto1;
    QString Precoproduto2;
    QString Precoproduto3;
    QString Usaricmlucroproduto;
    int Decimaisprecodignf = 0;
    QString Descontocab;
    QDate Dt_movbloqueio;
    QString Checalimitecliente;
    int Exibirlucropdv = 0;
    int Tamanhoserial = 0;
    QString Codificacaolucro;
    QString Inftvenda;
    QString Usuarioaltpreco;
    QString Tribunicaregiao00;
    QString Gravaprincipalfornecentprod;
    QString Exibeinfcadcliente;
    QString Tipototalpedidos;
    QString Controlegrade;
    int Confgradeentnf = 0;
    QString Controlelote;
    int Conflotesaida = 0;
    int Modelobalancapdv = 0;
    QString Precocustoint;
    QString Contacxaspread;
    QString Usacliente2;
    QString Numerartransfauto;
    QString Pedirtipoprecopdv;
    QString Entsaisocompras;
    QString Infpcustoentsai;
    QString Checagrvestentprod;
    QString Checagrvestentsai;
    QString Checagrvestpdv;
    QString Checagrvesttransf;
    QString Checagrvcancfat;
    QString Dataorcpost;
    QString Checagrvdigemnf;
    QString Defaultimprdignf;
    QString Mensprod;
    QString Naoinserefrete;
    QString Pede2vendedoresnf;
    double Lucrominimoproposta = 0.0;
    QString Gruposagrupaveis;
    QString Confitempdv;
    QString Bloqueiasomatorio;
    int Avisanaoexistelote = 0;
    QString Usakit;
    QString Agruparvendas;
    QString Agruparvendasporecf;
    QString Esttrabrede;
    QString Usaaberturacaixa;
    QString Usartroca;
    QString Tpoptroca;
    QString Mexerprecotroca;
    QString Filtrarformapgto;
    QString Avisarnoperro;
    QString Gridmanualimporc;
    QString Obrigatorioocentprod;
    QString Importaroc;
    int Prodnaocadoc = 0;
    double Perctolprecooc = 0.0;
    double Perctolqtdeoc = 0.0;
    QString Transptorcamento;
    QString Codempcxanf;
    QString Exibeinfcadclienteorc;
    int Bloqueiacpfcgc = 0;
    QString Usatranspt;
    QString Geracredchq;
    QString Gravacusto;
    QString Clasfiscdadosadc;
    QString Avisanoperro;
    QString Cartcartao;
    QString Tipodocpagarfrete;
    int Clienteatrasonf = 0;
    QString Bloqimporcinv;
    QString Validarestoquepdv;
    QString Pedirbancocartnf;
    QString Carnepadrao;
    QString Resumoicmdigemnf;
    int Infcentrocustoent = 0;
    int Exibirlucroorc = 0;
    QString Imppromissorias;
    QString Faturarpdvnof11;
    QString Descfinancnf;
    QString Precoproduto4;
    double Percmaxdesccartao = 0.0;
    double Vlrmaximopdv = 0.0;
    QString Nomesegundamoeda;
    QString Repetirreffabric;
    QString Baixaloteautomaticopdv;
    QString Observacaonf;
    QString Dadosadicnf;
    QString Mudadataes;
    QString Acertogerallimitado;
    int Diasbloqreclocal = 0;
    QString Emitenfcpfcnpjinvalido;
    QString Usaimpressaonfnova;
    QString Imprimecreditofat;
    QString Aceitacustozero;
    int Tipomensagemboleta = 0;
    QString Geralantroco;
    QString Contacxtroco;
    QString Promissoriavlrtotal;
    QString Custoacumulativo;
    QString Utilizacontroleentrega;
    QString Faturapdvnaentrega;
    QString Solicitasenhaacertoinv;
    QString Solicitasenhainicioestoque;
    QString Checalimiteclientecheque;
    QString Geracontaspagarfinal;
    QString Solicitasenhaalteranf;
    QString Solicitasenhaimportaitemoc;
    QString Bloqueiaalteracaoqtitemnf;
    QString Controlaprodutofracionado;
    QString Precoporfilial;
    QString Replicaprecoporfilial;
    QString Usacontroleprojetos;
    QString Custopelaoc;
    QString Bloqueiaentquantmaioroc;
    double Percreajustepreco2 = 0.0;
    double Percreajustepreco3 = 0.0;
    double Percreajustepreco4 = 0.0;
    QString Baixarlotenavenda;
    QString Baixaentradaprodbaixa;
    QString Usaanvisa;
    QString Clienteatrasoorc;
    QString Senhaclienteatrasofinal;
    QString Controlereceituario;
    QString Icmsbasereduzida;
    QString Placaveiculotransp;
    int Comissaovisivel = 0;
    QString Infcodbarrasvend;
    int Impboletapp = 0;
    QString Bancocartboletanf;
    QString Tipoimpboleta;
    QString Exibe_ref_prod;
    QString Exibe_ref_fabric;
    QString Controleacougue;
    QString Usarpreviewfastreport;
    QString Vendeagrotoxicos;
    QString Receitacalculaadicional;
    QString Naopermitelotevaldiferente;
    QString Agruparboletos;
    QString Formulapc;
    QString Usarmvacadprodreducaobase;
    int Bloquearprecomenorqueavista = 0;
    int Pedesenhamenorqueavistaquando = 0;
    int Bloquearprecoliqmenorqueavista = 0;
    QString ValidaEmpresaImportaOC;
    QString UtilizaPcoVdaLote;
    QString AtualizaPVLucro;
    QString UsarSTPorUF;
    QString Solsenhacxfechado;
    QString ManterTipoDoctoPed;
    int AnpGeraOrigCombCodArq = 0;
    int UsaIntegracaoSelfColor = 0;
    int DescontoAtacado = 0;
    QString LinkChatKOV;
    int UsaNfeLote = 0;
    int CalculaImpostoPorValor = 0;
    int CalculaPrecoMarkup = 0;
    int UsaIntegracaoShotColor = 0;
    int DiasBloqueioCancelamento = 0;
    int UsaParamPorFilial = 0;
    QString Ctacxapadrao;
    int UltrapassarDescontoMaximoGrupo = 0;
    int CALCULALUCROALTERARSUGESTAO = 0;
    QString PrecoCustoLucroReal;
    QString PrecoCustoLucroPresumido;
    int ConsideraQtdReservadaInv = 0;
    int IncluiFatorConversaoUm = 0;
    TTipoComissaoEscalonada Tipo_Comissao_Escalonada = tceNaoUtiliza;
    int MudarChat = 0;
    QString LinkChatKOV1;
    QString LinkChatKOV2;
    QString CodOperPadrao;
    int ValidaSTSaidaGravacaoProduto = 0;
    int OrdemExibicaoGrade = 0;
    int UtilizarDescAtcOrcamento = 1;
    int UtilizarDescAtcPrevenda = 1;
    int UtilizarDescAtcNFe = 1;
    int UtilizarDescAtcNFCe = 1;

    friend bool operator==(const TParafat &, const TParafat &) = default;
};
Q_DECLARE_METATYPE(TParafat)

class TColParafat : public QList<TParafat>
{
};
