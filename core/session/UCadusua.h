#pragma once
// The user record of table CADUSUA (login name, password as stored, limits and permissions).
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class TCadusua
{
    Q_GADGET
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Senha MEMBER Senha)
    Q_PROPERTY(QString Nome MEMBER Nome)
    Q_PROPERTY(QString Lotacao MEMBER Lotacao)
    Q_PROPERTY(QString Cargo MEMBER Cargo)
    Q_PROPERTY(QString Re MEMBER Re)
    Q_PROPERTY(QString Ramal MEMBER Ramal)
    Q_PROPERTY(QString Departamento MEMBER Departamento)
    Q_PROPERTY(QString Impressora MEMBER Impressora)
    Q_PROPERTY(QString Alfa MEMBER Alfa)
    Q_PROPERTY(QString Equipamento MEMBER Equipamento)
    Q_PROPERTY(QString Podemexerdata MEMBER Podemexerdata)
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codcomprador MEMBER Codcomprador)
    Q_PROPERTY(QString Autorizaoc MEMBER Autorizaoc)
    Q_PROPERTY(QString Autorizasolic MEMBER Autorizasolic)
    Q_PROPERTY(QString Autorizadireta MEMBER Autorizadireta)
    Q_PROPERTY(QString Alteraprecoorc MEMBER Alteraprecoorc)
    Q_PROPERTY(double Percdescmax MEMBER Percdescmax)
    Q_PROPERTY(double Percdescmaxcart MEMBER Percdescmaxcart)
    Q_PROPERTY(int Prazomediomax MEMBER Prazomediomax)
    Q_PROPERTY(QString Gerente MEMBER Gerente)
    Q_PROPERTY(QString Tipospedidocancela MEMBER Tipospedidocancela)
    Q_PROPERTY(QString Codopercautorizados MEMBER Codopercautorizados)
    Q_PROPERTY(QString Usuariosdescliq MEMBER Usuariosdescliq)
    Q_PROPERTY(QString Liberatroca MEMBER Liberatroca)
    Q_PROPERTY(QString Autorizalimcli MEMBER Autorizalimcli)
    Q_PROPERTY(double Percmaxdescliq MEMBER Percmaxdescliq)
    Q_PROPERTY(QString Podebaixarcheque MEMBER Podebaixarcheque)
    Q_PROPERTY(QString Podeestornarcheque MEMBER Podeestornarcheque)
    Q_PROPERTY(QString Podealterarnumerodovoid MEMBER Podealterarnumerodovoid)
    Q_PROPERTY(int Tempoocioso MEMBER Tempoocioso)
    Q_PROPERTY(QString Precosaalterar MEMBER Precosaalterar)
    Q_PROPERTY(QString Codperfilce MEMBER Codperfilce)
    Q_PROPERTY(QString Tpvendaautorizados MEMBER Tpvendaautorizados)
    Q_PROPERTY(QString Ativo MEMBER Ativo)
    Q_PROPERTY(QString Acessasomatoria MEMBER Acessasomatoria)
    Q_PROPERTY(QString Alteraprecolaudoassis MEMBER Alteraprecolaudoassis)
    Q_PROPERTY(QString Alteradescprodorc MEMBER Alteradescprodorc)
    Q_PROPERTY(QByteArray Digital1 MEMBER Digital1)
    Q_PROPERTY(QByteArray Digital2 MEMBER Digital2)
    Q_PROPERTY(QByteArray Digital3 MEMBER Digital3)
    Q_PROPERTY(QString Imprimevendaaprazo MEMBER Imprimevendaaprazo)
    Q_PROPERTY(QString Tpvendaautorizadosorc MEMBER Tpvendaautorizadosorc)
    Q_PROPERTY(QString TpvendaAutCheckout MEMBER TpvendaAutCheckout)
    Q_PROPERTY(QString TpLancBancario MEMBER TpLancBancario)
    Q_PROPERTY(int Aprovaconferenciaoc MEMBER Aprovaconferenciaoc)
    Q_PROPERTY(QString Naoalteraouexclui MEMBER Naoalteraouexclui)
    Q_PROPERTY(QString Exibetelaboasvindas MEMBER Exibetelaboasvindas)
    Q_PROPERTY(QString Ordenamenu MEMBER Ordenamenu)
    Q_PROPERTY(QDateTime Version MEMBER Version)
    Q_PROPERTY(int HabilitaPrecodeCustoOrdProd MEMBER HabilitaPrecodeCustoOrdProd)
    Q_PROPERTY(int CancelaFaturamentoAposPrazo MEMBER CancelaFaturamentoAposPrazo)
    Q_PROPERTY(int IdUsuarioJava MEMBER IdUsuarioJava)
    Q_PROPERTY(int PermissaoListaClientes MEMBER PermissaoListaClientes)
    Q_PROPERTY(int CodigoAleatorio MEMBER CodigoAleatorio)
    Q_PROPERTY(int NivelPermissaoPesquisa MEMBER NivelPermissaoPesquisa)
    Q_PROPERTY(double PercMaxDescCheckout MEMBER PercMaxDescCheckout)
    Q_PROPERTY(bool ExcluirItemDAV MEMBER ExcluirItemDAV)
    Q_PROPERTY(bool FaturarDAV MEMBER FaturarDAV)
    Q_PROPERTY(bool GravarDAV MEMBER GravarDAV)
    Q_PROPERTY(bool PesqClienteCPFCNPJ MEMBER PesqClienteCPFCNPJ)
    Q_PROPERTY(int AlteraPrecoCustoVendaManual MEMBER AlteraPrecoCustoVendaManual)
    Q_PROPERTY(bool AlteraTPOImpostosPrevenda MEMBER AlteraTPOImpostosPrevenda)
    Q_PROPERTY(bool BaixaNegativacaoCliente MEMBER BaixaNegativacaoCliente)
    Q_PROPERTY(bool Consultaclienteporcpfcnpj MEMBER Consultaclienteporcpfcnpj)
    Q_PROPERTY(int Liberanfdevolucaocomdiferenca MEMBER Liberanfdevolucaocomdiferenca)
    Q_PROPERTY(int ImprimeRelOutrasFiliais MEMBER ImprimeRelOutrasFiliais)
    Q_PROPERTY(bool PermissaoAbaPreco MEMBER PermissaoAbaPreco)
    Q_PROPERTY(bool EstornaPagtoDigital MEMBER EstornaPagtoDigital)
    Q_PROPERTY(int Baixa_Credito_Fornecedor MEMBER Baixa_Credito_Fornecedor)
    Q_PROPERTY(int Estorna_Credito_Fornecedor MEMBER Estorna_Credito_Fornecedor)
    Q_PROPERTY(int AlteraTipoDocReceberPrevenda MEMBER AlteraTipoDocReceberPrevenda)
    Q_PROPERTY(bool InformaTaxaJurosPrevenda MEMBER InformaTaxaJurosPrevenda)
    Q_PROPERTY(bool AcessarRentabilidadePrevenda MEMBER AcessarRentabilidadePrevenda)
    Q_PROPERTY(bool ConsultaPedidosFaturados MEMBER ConsultaPedidosFaturados)
    Q_PROPERTY(bool ConsultaPedidosNaoFaturados MEMBER ConsultaPedidosNaoFaturados)
    Q_PROPERTY(int Alerta_Devolucao_Entrega MEMBER Alerta_Devolucao_Entrega)
    Q_PROPERTY(bool ExibeStatusTobrelint MEMBER ExibeStatusTobrelint)
    Q_PROPERTY(bool AgendaEnvioXML MEMBER AgendaEnvioXML)
    Q_PROPERTY(bool DisparaEnvioXML MEMBER DisparaEnvioXML)
    Q_PROPERTY(int AlteraOperacaoPreVenda MEMBER AlteraOperacaoPreVenda)

public:
    QString Usuario;
    QString Senha; // as stored by the users screen; never logged
    QString Nome;
    QString Lotacao;
    QString Cargo;
    QString Re;
    QString Ramal;
    QString Departamento;
    QString Impressora;
    QString Alfa;
    QString Equipamento;
    QString Podemexerdata;
    QString Codvendedor;
    QString Codempresa;
    QString Codcomprador;
    QString Autorizaoc;
    QString Autorizasolic;
    QString Autorizadireta;
    QString Alteraprecoorc;
    double Percdescmax = 0.0;
    double Percdescmaxcart = 0.0;
    int Prazomediomax = 0;
    QString Gerente;
    QString Tipospedidocancela;
    QString Codopercautorizados;
    QString Usuariosdescliq;
    QString Liberatroca;
    QString Autorizalimcli;
    double Percmaxdescliq = 0.0;
    QString Podebaixarcheque;
    QString Podeestornarcheque;
    QString Podealterarnumerodovoid;
    int Tempoocioso = 0;
    QString Precosaalterar;
    QString Codperfilce;
    QString Tpvendaautorizados;
    QString Ativo;
    QString Acessasomatoria;
    QString Alteraprecolaudoassis;
    QString Alteradescprodorc;
    QByteArray Digital1; // fingerprint templates: bytes, never text
    QByteArray Digital2;
    QByteArray Digital3;
    QString Imprimevendaaprazo;
    QString Tpvendaautorizadosorc;
    QString TpvendaAutCheckout;
    QString TpLancBancario;
    int Aprovaconferenciaoc = 0;
    QString Naoalteraouexclui;
    QString Exibetelaboasvindas;
    QString Ordenamenu;
    QDateTime Version; // invalid: date-time 0
    int HabilitaPrecodeCustoOrdProd = 0;
    int CancelaFaturamentoAposPrazo = 0;
    int IdUsuarioJava = 0;
    int PermissaoListaClientes = 0;
    int CodigoAleatorio = 0;
    int NivelPermissaoPesquisa = 0;
    double PercMaxDescCheckout = 0.0;
    bool ExcluirItemDAV = false;
    bool FaturarDAV = false;
    bool GravarDAV = false;
    bool PesqClienteCPFCNPJ = false;
    int AlteraPrecoCustoVendaManual = 0;
    bool AlteraTPOImpostosPrevenda = false;
    bool BaixaNegativacaoCliente = false;
    bool Consultaclienteporcpfcnpj = false;
    int Liberanfdevolucaocomdiferenca = 0;
    int ImprimeRelOutrasFiliais = 1;
    bool PermissaoAbaPreco = false;
    bool EstornaPagtoDigital = false;
    int Baixa_Credito_Fornecedor = 0;
    int Estorna_Credito_Fornecedor = 0;
    int AlteraTipoDocReceberPrevenda = 0;
    bool InformaTaxaJurosPrevenda = true;
    bool AcessarRentabilidadePrevenda = false;
    bool ConsultaPedidosFaturados = true;
    bool ConsultaPedidosNaoFaturados = true;
    int Alerta_Devolucao_Entrega = 0;
    bool ExibeStatusTobrelint = false;
    bool AgendaEnvioXML = false;
    bool DisparaEnvioXML = false;
    int AlteraOperacaoPreVenda = 0;

    friend bool operator==(const TCadusua &, const TCadusua &) = default;
};

class TColCadusua : public QList<TCadusua>
{
public:
    const TCadusua &FRetorna(qsizetype pIndex) const { return at(pIndex); }
    void PAdiciona(const TCadusua &pObjCadusua) { append(pObjCadusua); }
};
