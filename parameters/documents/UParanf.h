#pragma once
// The invoice parameters: one row for the whole company (table PARANF).

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

class TParanf
{
    Q_GADGET
    Q_PROPERTY(QString Calctributpiscofins MEMBER Calctributpiscofins)
    Q_PROPERTY(QString Permitealterarcliente MEMBER Permitealterarcliente)
    Q_PROPERTY(QString Destacaisssomenteretido MEMBER Destacaisssomenteretido)
    Q_PROPERTY(QString Informaimpostosdevolucao MEMBER Informaimpostosdevolucao)
    Q_PROPERTY(QString Contacxafreteentrada MEMBER Contacxafreteentrada)
    Q_PROPERTY(QString Gerarpagardtentrada MEMBER Gerarpagardtentrada)
    Q_PROPERTY(QString Produto3descricoes MEMBER Produto3descricoes)
    Q_PROPERTY(QString Freteorcamentodespacessorias MEMBER Freteorcamentodespacessorias)
    Q_PROPERTY(QString Solicitamargemst MEMBER Solicitamargemst)
    Q_PROPERTY(QString Contasdebcredentprod MEMBER Contasdebcredentprod)
    Q_PROPERTY(QString Gerareceberbasecfop MEMBER Gerareceberbasecfop)
    Q_PROPERTY(QString Permitirdtentdiferentedtmov MEMBER Permitirdtentdiferentedtmov)
    Q_PROPERTY(QString Permiteorcnfpdv MEMBER Permiteorcnfpdv)
    Q_PROPERTY(QString Usarateiocxacentrocusto MEMBER Usarateiocxacentrocusto)
    Q_PROPERTY(QString Contacxrateiocxaccusto MEMBER Contacxrateiocxaccusto)
    Q_PROPERTY(QString Importacfoporcpdv MEMBER Importacfoporcpdv)
    Q_PROPERTY(QString Alteracomponenteskit MEMBER Alteracomponenteskit)
    Q_PROPERTY(QString Importcompitens MEMBER Importcompitens)
    Q_PROPERTY(QString Somarfreteciftotalnf MEMBER Somarfreteciftotalnf)
    Q_PROPERTY(int Calcbaseicmsimportacao MEMBER Calcbaseicmsimportacao)
    Q_PROPERTY(QString Gerarfinanceiroemoutrafilial MEMBER Gerarfinanceiroemoutrafilial)
    Q_PROPERTY(QString Trataclienteatrasonfavista MEMBER Trataclienteatrasonfavista)
    Q_PROPERTY(QString Permitevenctofreteembranco MEMBER Permitevenctofreteembranco)
    Q_PROPERTY(QString Atualizatodasgrades MEMBER Atualizatodasgrades)
    Q_PROPERTY(QString Obrigainformarplaca MEMBER Obrigainformarplaca)
    Q_PROPERTY(QString Mensagemnfst MEMBER Mensagemnfst)
    Q_PROPERTY(QString Consideradescontoipi MEMBER Consideradescontoipi)
    Q_PROPERTY(QString Nfvarpedaceitapedsembxestoque MEMBER Nfvarpedaceitapedsembxestoque)
    Q_PROPERTY(QString Emiteboletanfvista MEMBER Emiteboletanfvista)
    Q_PROPERTY(QString Utilizaredf MEMBER Utilizaredf)
    Q_PROPERTY(QString Gerarrecdevnfliq MEMBER Gerarrecdevnfliq)
    Q_PROPERTY(QString Solicitavlrtotalitemnfent MEMBER Solicitavlrtotalitemnfent)
    Q_PROPERTY(int Alterarunidentr MEMBER Alterarunidentr)
    Q_PROPERTY(QString Tipodoctonfs MEMBER Tipodoctonfs)
    Q_PROPERTY(QString Quantidadetransp MEMBER Quantidadetransp)
    Q_PROPERTY(QString Descabateicms MEMBER Descabateicms)
    Q_PROPERTY(QString Gerarctacxapgtovista MEMBER Gerarctacxapgtovista)
    Q_PROPERTY(double Valorlimiteajusteicmsst MEMBER Valorlimiteajusteicmsst)
    Q_PROPERTY(QString Senhadevvenda MEMBER Senhadevvenda)
    Q_PROPERTY(QString Descbaseicmsst MEMBER Descbaseicmsst)
    Q_PROPERTY(double Aliqpisfrete MEMBER Aliqpisfrete)
    Q_PROPERTY(QString Cstpisfrete MEMBER Cstpisfrete)
    Q_PROPERTY(double Aliqcofinsfrete MEMBER Aliqcofinsfrete)
    Q_PROPERTY(QString Cstcofinsfrete MEMBER Cstcofinsfrete)
    Q_PROPERTY(QString Calctributoaprox MEMBER Calctributoaprox)
    Q_PROPERTY(QString Fontetributoaprox MEMBER Fontetributoaprox)
    Q_PROPERTY(QString Descabateipi MEMBER Descabateipi)
    Q_PROPERTY(QString Permitedevolpdv MEMBER Permitedevolpdv)
    Q_PROPERTY(int Flagnfws MEMBER Flagnfws)
    Q_PROPERTY(QString Permitedatareceberretroativa MEMBER Permitedatareceberretroativa)
    Q_PROPERTY(QString Pedesenhaitemfinalizado MEMBER Pedesenhaitemfinalizado)
    Q_PROPERTY(QString Permitealterarpdvimportado MEMBER Permitealterarpdvimportado)
    Q_PROPERTY(QString Permiteprodbaseissqn MEMBER Permiteprodbaseissqn)
    Q_PROPERTY(QString Atualizoucargatrib MEMBER Atualizoucargatrib)
    Q_PROPERTY(QDate DataAlertaIBPT MEMBER DataAlertaIBPT)
    Q_PROPERTY(QString VolumeMultiplo MEMBER VolumeMultiplo)
    Q_PROPERTY(QString UsaSTnaSaidaPorUF MEMBER UsaSTnaSaidaPorUF)
    Q_PROPERTY(int PrecoDevolucaoCompras MEMBER PrecoDevolucaoCompras)
    Q_PROPERTY(bool UsaDevolucaoPorItem MEMBER UsaDevolucaoPorItem)
    Q_PROPERTY(int Infvaloresretencaoimpostosnfe MEMBER Infvaloresretencaoimpostosnfe)
    Q_PROPERTY(int ExibirValoresImpostosDanfe MEMBER ExibirValoresImpostosDanfe)
    Q_PROPERTY(int ExibirPrazoPagtoNoDanfe MEMBER ExibirPrazoPagtoNoDanfe)
    Q_PROPERTY(int CalcularVlrISSTotalServicos MEMBER CalcularVlrISSTotalServicos)
    Q_PROPERTY(int AgruparItensVariosPedidos MEMBER AgruparItensVariosPedidos)
    Q_PROPERTY(int ConsideraDescontoDevItem MEMBER ConsideraDescontoDevItem)
    Q_PROPERTY(int PermiteAlterarTpvCliente MEMBER PermiteAlterarTpvCliente)
    Q_PROPERTY(int ImportaDescricaoLivrePreVenda MEMBER ImportaDescricaoLivrePreVenda)
    Q_PROPERTY(int PermiteEntradaProdBloq MEMBER PermiteEntradaProdBloq)
    Q_PROPERTY(bool QuebraLinhaDadosAdicionais MEMBER QuebraLinhaDadosAdicionais)
    Q_PROPERTY(bool AlertaIBPT MEMBER AlertaIBPT)
    Q_PROPERTY(int AbaterQuantidadeTrocaNfVarPed MEMBER AbaterQuantidadeTrocaNfVarPed)
    Q_PROPERTY(int ExibirItensNfVarPed MEMBER ExibirItensNfVarPed)
    Q_PROPERTY(int UsaVLRLiqItemTrocaNFVarPed MEMBER UsaVLRLiqItemTrocaNFVarPed)
    Q_PROPERTY(int PermiteLancCTeAoFinalizarNF MEMBER PermiteLancCTeAoFinalizarNF)
    Q_PROPERTY(int EnviarEmailProdIndisponivel MEMBER EnviarEmailProdIndisponivel)
    Q_PROPERTY(QString PadraoEmail MEMBER PadraoEmail)
    Q_PROPERTY(int ExibeIRRFComoDescontoDANFE MEMBER ExibeIRRFComoDescontoDANFE)
    Q_PROPERTY(int EnvXML_Ativo MEMBER EnvXML_Ativo)
    Q_PROPERTY(QString EnvXML_CodEmpresas MEMBER EnvXML_CodEmpresas)
    Q_PROPERTY(int EnvXML_TipoEnvio MEMBER EnvXML_TipoEnvio)
    Q_PROPERTY(int EnvXML_IntervaloDias MEMBER EnvXML_IntervaloDias)
    Q_PROPERTY(int EnvXML_TpNfe MEMBER EnvXML_TpNfe)
    Q_PROPERTY(int EnvXML_TpNfce MEMBER EnvXML_TpNfce)
    Q_PROPERTY(int EnvXML_TpNfse MEMBER EnvXML_TpNfse)
    Q_PROPERTY(QString EnvXML_EmailDestinatarios MEMBER EnvXML_EmailDestinatarios)
public:
    QString Calctributpiscofins;
    QString Permitealterarcliente;
    QString Destacaisssomenteretido;
    QString Informaimpostosdevolucao;
    QString Contacxafreteentrada;
    QString Gerarpagardtentrada;
    QString Produto3descricoes;
    QString Freteorcamentodespacessorias;
    QString Solicitamargemst;
    QString Contasdebcredentprod;
    QString Gerareceberbasecfop;
    QString Permitirdtentdiferentedtmov;
    QString Permiteorcnfpdv;
    QString Usarateiocxacentrocusto;
    QString Contacxrateiocxaccusto;
    QString Importacfoporcpdv;
    QString Alteracomponenteskit;
    QString Importcompitens;
    QString Somarfreteciftotalnf;
    int Calcbaseicmsimportacao = 0;
    QString Gerarfinanceiroemoutrafilial;
    QString Trataclienteatrasonfavista;
    QString Permitevenctofreteembranco;
    QString Atualizatodasgrades;
    QString Obrigainformarplaca;
    QString Mensagemnfst;
    QString Consideradescontoipi;
    QString Nfvarpedaceitapedsembxestoque;
    QString Emiteboletanfvista;
    QString Utilizaredf;
    QString Gerarrecdevnfliq;
    QString Solicitavlrtotalitemnfent;
    int Alterarunidentr = 0;
    QString Tipodoctonfs;
    QString Quantidadetransp;
    QString Descabateicms;
    QString Gerarctacxapgtovista;
    double Valorlimiteajusteicmsst = 0;
    QString Senhadevvenda;
    QString Descbaseicmsst;
    double Aliqpisfrete = 0;
    QString Cstpisfrete;
    double Aliqcofinsfrete = 0;
    QString Cstcofinsfrete;
    QString Calctributoaprox;
    QString Fontetributoaprox;
    QString Descabateipi;
    QString Permitedevolpdv;
    int Flagnfws = 0;
    QString Permitedatareceberretroativa;
    QString Pedesenhaitemfinalizado;
    QString Permitealterarpdvimportado;
    QString Permiteprodbaseissqn;
    QString Atualizoucargatrib;
    QDate DataAlertaIBPT;
    QString VolumeMultiplo;
    QString UsaSTnaSaidaPorUF;
    int PrecoDevolucaoCompras = 0;
    bool UsaDevolucaoPorItem = false;
    int Infvaloresretencaoimpostosnfe = 0;
    int ExibirValoresImpostosDanfe = 0;
    int ExibirPrazoPagtoNoDanfe = 0;
    int CalcularVlrISSTotalServicos = 0;
    int AgruparItensVariosPedidos = 0;
    int ConsideraDescontoDevItem = 0;
    int PermiteAlterarTpvCliente = 0;
    int ImportaDescricaoLivrePreVenda = 0;
    int PermiteEntradaProdBloq = 0;
    bool QuebraLinhaDadosAdicionais = false;
    bool AlertaIBPT = false;
    int AbaterQuantidadeTrocaNfVarPed = 0;
    int ExibirItensNfVarPed = 0;
    int UsaVLRLiqItemTrocaNFVarPed = 0;
    int PermiteLancCTeAoFinalizarNF = 0;
    int EnviarEmailProdIndisponivel = 0;
    QString PadraoEmail;
    int ExibeIRRFComoDescontoDANFE = 0;
    int EnvXML_Ativo = 0;
    QString EnvXML_CodEmpresas;
    int EnvXML_TipoEnvio = 0;
    int EnvXML_IntervaloDias = 0;
    int EnvXML_TpNfe = 0;
    int EnvXML_TpNfce = 0;
    int EnvXML_TpNfse = 0;
    QString EnvXML_EmailDestinatarios;

    friend bool operator==(const TParanf &, const TParanf &) = default;
};
Q_DECLARE_METATYPE(TParanf)

class TColParanf : public QList<TParanf>
{
};
