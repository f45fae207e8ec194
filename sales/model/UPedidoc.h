#pragma once
// The header of a sales document (table PEDIDOC), the same for every kind of document, with the
// small records its DAO and callers exchange.
#include "core/session/UFiliais.h"
#include "parameters/company/UCdoperc.h"
#include "partners/records/UCliente.h"
#include "partners/records/UTranspt.h"
#include "partners/records/UVendedor.h"
#include "sales/model/UPedidoi.h"
#include "sales/model/UTipovenda.h"
#include "sales/model/UVendaPerdida.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <memory>

/// The fiscal document a kind-"56" record belongs to; stored by ordinal.
enum TTipoDocumentoPedido {
    tdNenhum,
    tdCupomFiscal,
    tdNFCe,
    tdSAT,
    tdNF,
    tdPDV,
    tdDAV,
    tdOS,
    tdDAVNaoFiscal,
    tdNFSe
};
/// Stored by ordinal.
enum TTipoDesconto { dValor, dPercentual };

/// Kinds: "51" order typed for an invoice, "55" DAV, pre-sale or DAV quotation (Tipodav "D", "P",
/// "O", "F" invoiced DAV; "3" made from the invoice screens), "56" sales record of a coupon,
/// NFC-e or SAT sale. Faturado: "S" invoiced, "X" cancelled, anything else not invoiced.
/// The objects held are shared: a header made from a quotation holds the quotation's branch,
/// seller and customer, and each object lives while someone holds it.
class TPedidoc
{
    Q_GADGET
    Q_PROPERTY(QString Codempresa MEMBER Codempresa)
    Q_PROPERTY(QString Codempresaorc MEMBER Codempresaorc)
    Q_PROPERTY(QString Codcliente MEMBER Codcliente)
    Q_PROPERTY(QString Codcliente2 MEMBER Codcliente2)
    Q_PROPERTY(QString Codvendedor MEMBER Codvendedor)
    Q_PROPERTY(QString Codvendedor2 MEMBER Codvendedor2)
    Q_PROPERTY(QString Codtvenda MEMBER Codtvenda)
    Q_PROPERTY(QString Tipopedido MEMBER Tipopedido)
    Q_PROPERTY(QString Codpedido MEMBER Codpedido)
    Q_PROPERTY(QDateTime Datapedido MEMBER Datapedido)
    Q_PROPERTY(QString Codprazo MEMBER Codprazo)
    Q_PROPERTY(QString Faturado MEMBER Faturado)
    Q_PROPERTY(double Comissao MEMBER Comissao)
    Q_PROPERTY(double Descontoperc MEMBER Descontoperc)
    Q_PROPERTY(QString Codtranspt MEMBER Codtranspt)
    Q_PROPERTY(QString Observacao1 MEMBER Observacao1)
    Q_PROPERTY(QString Codoper MEMBER Codoper)
    Q_PROPERTY(QString Pedidocliente MEMBER Pedidocliente)
    Q_PROPERTY(QString Turno MEMBER Turno)
    Q_PROPERTY(QDateTime Datafatura MEMBER Datafatura)
    Q_PROPERTY(QString Codorc MEMBER Codorc)
    Q_PROPERTY(double Frete MEMBER Frete)
    Q_PROPERTY(double Descontovlr MEMBER Descontovlr)
    Q_PROPERTY(QDateTime Dataentrega MEMBER Dataentrega)
    Q_PROPERTY(QString Horaentrega MEMBER Horaentrega)
    Q_PROPERTY(double Vlrticket MEMBER Vlrticket)
    Q_PROPERTY(double Vlracrescimo MEMBER Vlracrescimo)
    Q_PROPERTY(double Juros MEMBER Juros)
    Q_PROPERTY(QString Codpedidovenda MEMBER Codpedidovenda)
    Q_PROPERTY(QString Codpedidotroca MEMBER Codpedidotroca)
    Q_PROPERTY(QString Codpedidooriginal MEMBER Codpedidooriginal)
    Q_PROPERTY(double Descontotroca MEMBER Descontotroca)
    Q_PROPERTY(QString Tipopedidoimportado MEMBER Tipopedidoimportado)
    Q_PROPERTY(QString Codpedidoimportado MEMBER Codpedidoimportado)
    Q_PROPERTY(QString CodEmpresaImportado MEMBER CodEmpresaImportado)
    Q_PROPERTY(int FaturadoPelaNF MEMBER FaturadoPelaNF)
    Q_PROPERTY(QString Codrota MEMBER Codrota)
    Q_PROPERTY(double Comissao2 MEMBER Comissao2)
    Q_PROPERTY(double Outrasdespesas MEMBER Outrasdespesas)
    Q_PROPERTY(double Seguro MEMBER Seguro)
    Q_PROPERTY(QString Tipofrete MEMBER Tipofrete)
    Q_PROPERTY(QString Statuspedido MEMBER Statuspedido)
    Q_PROPERTY(QString Codpedidodevolucao MEMBER Codpedidodevolucao)
    Q_PROPERTY(QString Tipopedidodevolucao MEMBER Tipopedidodevolucao)
    Q_PROPERTY(double Totalpedido MEMBER Totalpedido)
    Q_PROPERTY(double Descpermuta MEMBER Descpermuta)
    Q_PROPERTY(double Desccredito MEMBER Desccredito)
    Q_PROPERTY(QDateTime Datapospago MEMBER Datapospago)
    Q_PROPERTY(double Descperctroca MEMBER Descperctroca)
    Q_PROPERTY(double Descfinanceiro MEMBER Descfinanceiro)
    Q_PROPERTY(QString Usuario MEMBER Usuario)
    Q_PROPERTY(QString Hora MEMBER Hora)
    Q_PROPERTY(QString Controle MEMBER Controle)
    Q_PROPERTY(QString Tipodocto MEMBER Tipodocto)
    Q_PROPERTY(QString Codcontentrega MEMBER Codcontentrega)
    Q_PROPERTY(QString Observacao2 MEMBER Observacao2)
    Q_PROPERTY(QString Observacao3 MEMBER Observacao3)
    Q_PROPERTY(int Vezesimpresso MEMBER Vezesimpresso)
    Q_PROPERTY(int Tipoencerramento MEMBER Tipoencerramento)
    Q_PROPERTY(QString Codigomidia MEMBER Codigomidia)
    Q_PROPERTY(QString Numcupom MEMBER Numcupom)
    Q_PROPERTY(QString Maquina MEMBER Maquina)
    Q_PROPERTY(int Codproj MEMBER Codproj)
    Q_PROPERTY(QString Transito MEMBER Transito)
    Q_PROPERTY(double Qtdfrete MEMBER Qtdfrete)
    Q_PROPERTY(QString Codlocal MEMBER Codlocal)
    Q_PROPERTY(QString Flagintegracao MEMBER Flagintegracao)
    Q_PROPERTY(QString Codstatuspedido MEMBER Codstatuspedido)
    Q_PROPERTY(QDateTime Dataprevistaentrega MEMBER Dataprevistaentrega)
    Q_PROPERTY(QDateTime Dataentregareceita MEMBER Dataentregareceita)
    Q_PROPERTY(int Qtdeimpressao MEMBER Qtdeimpressao)
    Q_PROPERTY(QString Occliente MEMBER Occliente)
    Q_PROPERTY(QString Prioridadeentrega MEMBER Prioridadeentrega)
    Q_PROPERTY(QString Observacao MEMBER Observacao)
    Q_PROPERTY(QString Usuarioliberacao MEMBER Usuarioliberacao)
    Q_PROPERTY(QString Quemcomprou MEMBER Quemcomprou)
    Q_PROPERTY(double Descontoanterior MEMBER Descontoanterior)
    Q_PROPERTY(double Acrescimoanterior MEMBER Acrescimoanterior)
    Q_PROPERTY(QString Registroemuso MEMBER Registroemuso)
    Q_PROPERTY(QString Usadopor MEMBER Usadopor)
    Q_PROPERTY(QString UsuarioWindows MEMBER UsuarioWindows)
    Q_PROPERTY(QString NomeMaquina MEMBER NomeMaquina)
    Q_PROPERTY(QString HashMaquina MEMBER HashMaquina)
    Q_PROPERTY(QString AplicativoUsandoRegistro MEMBER AplicativoUsandoRegistro)
    Q_PROPERTY(QString Sistemaorigem MEMBER Sistemaorigem)
    Q_PROPERTY(QString Pedidocompra MEMBER Pedidocompra)
    Q_PROPERTY(QString Espelhodav MEMBER Espelhodav)
    Q_PROPERTY(QString Coodavimpfiscal MEMBER Coodavimpfiscal)
    Q_PROPERTY(QString Devolnumordmovirec MEMBER Devolnumordmovirec)
    Q_PROPERTY(int Idpedidoecom MEMBER Idpedidoecom)
    Q_PROPERTY(QString Codpedidoecom MEMBER Codpedidoecom)
    Q_PROPERTY(QDateTime Datasincecom MEMBER Datasincecom)
    Q_PROPERTY(QDateTime Datafinalizapedidoecom MEMBER Datafinalizapedidoecom)
    Q_PROPERTY(QString Statuspedidoecom MEMBER Statuspedidoecom)
    Q_PROPERTY(QDateTime Dataenviopedidoecom MEMBER Dataenviopedidoecom)
    Q_PROPERTY(QString Codrastreiaecom MEMBER Codrastreiaecom)
    Q_PROPERTY(QString Codretornoenvioecom MEMBER Codretornoenvioecom)
    Q_PROPERTY(QString Nomedestecom MEMBER Nomedestecom)
    Q_PROPERTY(int Impressaocompvenda MEMBER Impressaocompvenda)
    Q_PROPERTY(QDateTime Dtvalidadedocto MEMBER Dtvalidadedocto)
    Q_PROPERTY(QString Tipodav MEMBER Tipodav)
    Q_PROPERTY(QString Id_davpv MEMBER Id_davpv)
    Q_PROPERTY(QString CodOrcamentoSelfColor MEMBER CodOrcamentoSelfColor)
    Q_PROPERTY(QDateTime DataOrcamentoSelfColor MEMBER DataOrcamentoSelfColor)
    Q_PROPERTY(QString NumNFOrigCompl MEMBER NumNFOrigCompl)
    Q_PROPERTY(QString Conferido MEMBER Conferido)
    Q_PROPERTY(double DescontoAtacado MEMBER DescontoAtacado)
    Q_PROPERTY(QString CodCNAE MEMBER CodCNAE)
    Q_PROPERTY(QString CodOrcamentoShotColor MEMBER CodOrcamentoShotColor)
    Q_PROPERTY(QDateTime DataOrcamentoShotColor MEMBER DataOrcamentoShotColor)
    Q_PROPERTY(int TruncaValor MEMBER TruncaValor)
    Q_PROPERTY(TTipoDocumentoPedido TipoDocumentoPedido MEMBER TipoDocumentoPedido)
    Q_PROPERTY(int DestinoPedido MEMBER DestinoPedido)
    Q_PROPERTY(bool ControleEntrega MEMBER ControleEntrega)
    Q_PROPERTY(double Valorrestituicaoicmsst MEMBER Valorrestituicaoicmsst)
    Q_PROPERTY(QString CodTurno MEMBER CodTurno)
    Q_PROPERTY(QString Idprecliente MEMBER Idprecliente)
    Q_PROPERTY(QString CodoperImpostosPrevenda MEMBER CodoperImpostosPrevenda)
    Q_PROPERTY(double TotalImpostosPrevenda MEMBER TotalImpostosPrevenda)
    Q_PROPERTY(TTipoDesconto TipoDesconto MEMBER TipoDesconto)
    Q_PROPERTY(double PercentualDesconto MEMBER PercentualDesconto)
    Q_PROPERTY(QString NumeroCTEAnulacao MEMBER NumeroCTEAnulacao)
    Q_PROPERTY(QString SerieCTEAnulacao MEMBER SerieCTEAnulacao)
    Q_PROPERTY(double ValorCTEAnulacao MEMBER ValorCTEAnulacao)
    Q_PROPERTY(int FreteIncideDescAcresDAV MEMBER FreteIncideDescAcresDAV)
    Q_PROPERTY(QString UsuarioQueCancelou MEMBER UsuarioQueCancelou)
    Q_PROPERTY(QDateTime DataCancelamento MEMBER DataCancelamento)
    Q_PROPERTY(QString HoraCancelamento MEMBER HoraCancelamento)
    Q_PROPERTY(QString CodMotivoNaoVenda MEMBER CodMotivoNaoVenda)
    Q_PROPERTY(QString Versao MEMBER Versao)
    Q_PROPERTY(int Doctoexpiradocancelado MEMBER Doctoexpiradocancelado)
    Q_PROPERTY(QString Cep_Local_Entrega MEMBER Cep_Local_Entrega)
    Q_PROPERTY(QString Endereco_Local_Entrega MEMBER Endereco_Local_Entrega)
    Q_PROPERTY(QString Numero_Local_Entrega MEMBER Numero_Local_Entrega)
    Q_PROPERTY(QString Complemento_Local_Entrega MEMBER Complemento_Local_Entrega)
    Q_PROPERTY(QString Bairro_Local_Entrega MEMBER Bairro_Local_Entrega)
    Q_PROPERTY(QString Estado_Local_Entrega MEMBER Estado_Local_Entrega)
    Q_PROPERTY(QString CodCidade_Local_Entrega MEMBER CodCidade_Local_Entrega)
    Q_PROPERTY(QString PedidosSaida MEMBER PedidosSaida)
    Q_PROPERTY(int Lancamento_Saida_DavPv MEMBER Lancamento_Saida_DavPv)
    Q_PROPERTY(QString UsuarioLiberouRegistroEmUso MEMBER UsuarioLiberouRegistroEmUso)
    Q_PROPERTY(int Possui_Item_Financeiro MEMBER Possui_Item_Financeiro)
    Q_PROPERTY(int Status_Pre_Venda1 MEMBER Status_Pre_Venda1)
    Q_PROPERTY(int Status_Pre_Venda2 MEMBER Status_Pre_Venda2)
    Q_PROPERTY(int Senha_Vendedor_Informada MEMBER Senha_Vendedor_Informada)
public:
    QString Codempresa;
    QString Codempresaorc;
    QString Codcliente;
    QString Codcliente2;
    QString Codvendedor;
    QString Codvendedor2;
    QString Codtvenda;
    QString Tipopedido;
    QString Codpedido;
    QDateTime Datapedido;
    QString Codprazo;
    QString Faturado;
    double Comissao = 0.0;
    double Descontoperc = 0.0;
    QString Codtranspt;
    QString Observacao1;
    QString Codoper;
    QString Pedidocliente;
    QString Turno;
    QDateTime Datafatura;
    QString Codorc;
    double Frete = 0.0;
    double Descontovlr = 0.0;
    QDateTime Dataentrega;
    QString Horaentrega;
    double Vlrticket = 0.0;
    double Vlracrescimo = 0.0;
    double Juros = 0.0;
    QString Codpedidovenda;
    QString Codpedidotroca;
    QString Codpedidooriginal;
    double Descontotroca = 0.0;
    QString Tipopedidoimportado;
    QString Codpedidoimportado;
    QString CodEmpresaImportado;
    int FaturadoPelaNF = 0;
    QString Codrota;
    double Comissao2 = 0.0;
    double Outrasdespesas = 0.0;
    double Seguro = 0.0;
    QString Tipofrete;
    QString Statuspedido;
    QString Codpedidodevolucao;
    QString Tipopedidodevolucao;
    double Totalpedido = 0.0;
    double Descpermuta = 0.0;
    double Desccredito = 0.0;
    QDateTime Datapospago;
    double Descperctroca = 0.0;
    double Descfinanceiro = 0.0;
    QString Usuario;
    QString Hora;
    QString Controle;
    QString Tipodocto;
    QString Codcontentrega;
    QString Observacao2;
    QString Observacao3;
    int Vezesimpresso = 0;
    int Tipoencerramento = 0;
    QString Codigomidia;
    QString Numcupom;
    QString Maquina;
    int Codproj = 0;
    QString Transito;
    double Qtdfrete = 0.0;
    QString Codlocal;
    QString Flagintegracao;
    QString Codstatuspedido = QStringLiteral("01");
    QDateTime Dataprevistaentrega;
    QDateTime Dataentregareceita;
    int Qtdeimpressao = 0;
    QString Occliente;
    QString Prioridadeentrega;
    QString Observacao;
    QString Usuarioliberacao;
    QString Quemcomprou;
    double Descontoanterior = 0.0;
    double Acrescimoanterior = 0.0;
    QString Registroemuso;
    QString Usadopor;
    QString UsuarioWindows;
    QString NomeMaquina;
    QString HashMaquina;
    QString AplicativoUsandoRegistro;
    QString Sistemaorigem;
    QString Pedidocompra;
    QString Espelhodav;
    QString Coodavimpfiscal;
    QString Devolnumordmovirec;
    int Idpedidoecom = 0;
    QString Codpedidoecom;
    QDateTime Datasincecom;
    QDateTime Datafinalizapedidoecom;
    QString Statuspedidoecom;
    QDateTime Dataenviopedidoecom;
    QString Codrastreiaecom;
    QString Codretornoenvioecom;
    QString Nomedestecom;
    int Impressaocompvenda = 0;
    QDateTime Dtvalidadedocto;
    QString Tipodav;
    QString Id_davpv;
    QString CodOrcamentoSelfColor;
    QDateTime DataOrcamentoSelfColor;
    QString NumNFOrigCompl;
    QString Conferido;
    double DescontoAtacado = 0.0;
    QString CodCNAE;
    QString CodOrcamentoShotColor;
    QDateTime DataOrcamentoShotColor;
    int TruncaValor = 0;
    TTipoDocumentoPedido TipoDocumentoPedido = tdNenhum;
    int DestinoPedido = 0;
    bool ControleEntrega = true;
    double Valorrestituicaoicmsst = 0.0;
    QString CodTurno;
    QString Idprecliente;
    QString CodoperImpostosPrevenda;
    double TotalImpostosPrevenda = 0.0;
    TTipoDesconto TipoDesconto = dValor;
    double PercentualDesconto = 0.0;
    QString NumeroCTEAnulacao;
    QString SerieCTEAnulacao;
    double ValorCTEAnulacao = 0.0;
    int FreteIncideDescAcresDAV = 1;
    QString UsuarioQueCancelou;
    QDateTime DataCancelamento;
    QString HoraCancelamento;
    QString CodMotivoNaoVenda;
    QString Versao;
    int Doctoexpiradocancelado = 0;
    QString Cep_Local_Entrega;
    QString Endereco_Local_Entrega;
    QString Numero_Local_Entrega;
    QString Complemento_Local_Entrega;
    QString Bairro_Local_Entrega;
    QString Estado_Local_Entrega;
    QString CodCidade_Local_Entrega;
    QString PedidosSaida;
    int Lancamento_Saida_DavPv = 0;
    QString UsuarioLiberouRegistroEmUso;
    int Possui_Item_Financeiro = 0;
    int Status_Pre_Venda1 = 0;
    int Status_Pre_Venda2 = 0;
    int Senha_Vendedor_Informada = 0;
    // Not columns.
    QString Numnf;
    QString NumNFVinculado;
    QString OrcAntigo;
    std::shared_ptr<TFiliais> Filial = std::make_shared<TFiliais>();
    std::shared_ptr<TCliente> Cliente = std::make_shared<TCliente>();
    std::shared_ptr<TVendedor> Vendedor = std::make_shared<TVendedor>();
    std::shared_ptr<TVendedor> Vendedor2 = std::make_shared<TVendedor>();
    std::shared_ptr<TTipovenda> TipoVenda = std::make_shared<TTipovenda>();
    std::shared_ptr<TFiliais> Filialorc = std::make_shared<TFiliais>();
    std::shared_ptr<TCliente> Cliente2 = std::make_shared<TCliente>();
    std::shared_ptr<TFiliais> Filialimportado = std::make_shared<TFiliais>();
    std::shared_ptr<TCdoperc> Operacao = std::make_shared<TCdoperc>();
    std::shared_ptr<TColPedidoi> Itens = std::make_shared<TColPedidoi>();
    std::shared_ptr<TColVendaPerdida> VendaPerdida = std::make_shared<TColVendaPerdida>();
    std::shared_ptr<TTranspt> Transpt = std::make_shared<TTranspt>();
    int QtdViasNFLote = 1;

    /// Descontovlr plus Descontoperc percent of the items' net value, that share cut (not
    /// rounded) to 2 decimals; Descontovlr alone when Descontoperc is 0; 0 without an item list.
    double TotalDesconto() const;
    /// The quantity of the items whose product is not a service (Tipoprod "S").
    double QuantidadeProdutos() const;
};
Q_DECLARE_METATYPE(TPedidoc)

/// Headers held with whoever else holds them.
class TColPedidoc : public QList<std::shared_ptr<TPedidoc>>
{
public:
    /// A position outside the list raises the index error.
    std::shared_ptr<TPedidoc> FRetorna(qsizetype pIndex) const;
    /// The first header of that branch (its Filial), kind and number, compared exactly.
    std::shared_ptr<TPedidoc> FRetorna(const QString &pCodEmpresa, const QString &pTipoPedido,
                                       const QString &pCodPedido) const;
    void PAdiciona(std::shared_ptr<TPedidoc> pObjPedidoc) { append(std::move(pObjPedidoc)); }
    /// The numbers in list order separated by ", ".
    QString toString() const;
};

/// The key of a document to import.
struct TPedidoImportador
{
    QString codEmpresa;
    QString tipoPedido;
    QString codPedido;
    QString codCliente;
    int tipoDocumento = 0;
};

/// The record-in-use lock of a document, as its columns hold it.
struct TRegistroEmUso
{
    QString RegistroEmUso;
    QString UsadoPor;
    QString UsuarioWindows;
    QString NomeMaquina;
    QString HashMaquina;
    QString AppUsandoRegistro;
    QString Versao;
};

/// A summary of a stored document.
struct TInformacaoPedido
{
    double TotalPedido = 0.0;
    int QtdeItens = 0;
    bool PedidoExiste = false;
    QString Faturado;
};

/// The filter of a document listing.
struct TFiltros
{
    QString Codempresa;
    QString Codcliente;
    QString Dataini;
    QString Datafim;
    QString Tipopedido;
    int SituacaoPedido = 0;
    bool Portoseguro = false;
    bool DesconsiderarCliente = false;
    bool TodasFiliais = false;
    bool Vendas2 = false;
    bool DezovuDi = false;
    bool PermiteimpF12 = false;
    bool Nfvarpedaceitapedsembxestoque = false;
};

using TEventProgress = std::function<void(int pMaxValue, int pProgress)>;
